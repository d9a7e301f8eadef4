#pragma once
// A partner's own screen over the game, as the desktop stand-ins draw it: an object template on a canvas
// of its own that scales with the screen, which reads its taps from the pointers itself, so it works while
// the game's input switch is off (the shop turns it off while an outside screen runs).
//
// The owner calls ReadTaps once a frame (from an input hook after the UI's) and then asks Tapped for the
// objects it cares about: an object is tapped when a pointer went down and up inside it.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class PartnerOverlay {
public:
    PartnerOverlay() = default;
    PartnerOverlay(const PartnerOverlay&) = delete;
    PartnerOverlay& operator=(const PartnerOverlay&) = delete;
    ~PartnerOverlay();

    // A new tree from the template; false (logged by the template loader) when it can't be built.
    bool Open(std::string_view templatePath);
    void Close();
    bool IsOpen() const { return static_cast<bool>(root_); }
    engine::GameObject* Root() const { return root_.Get(); }
    engine::GameObject* Find(std::string_view path) const;

    void ReadTaps();
    bool Tapped(const engine::GameObject* object) const;

private:
    engine::Ref<engine::GameObject> root_;
    // Pointers down on the last frame: where they were pressed and where they are.
    std::map<int, std::pair<engine::Vector2, engine::Vector2>> pointers_;
    // Pointers that went up since the last read: pressed and released positions.
    std::vector<std::pair<engine::Vector2, engine::Vector2>> taps_;
};

// The partner's sample text in the system's language, English when it has none in that language.
std::string PartnerText(const std::map<std::string, std::string>& byLanguage);

} // namespace platform
