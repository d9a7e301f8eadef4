#pragma once
// A partner's own screen over the game, as the desktop stand-ins draw it: an object template on a canvas
// of its own that scales with the screen, which reads its taps from the pointers itself, so it works while
// the game's input switch is off (the shop turns it off while an outside screen runs).
//
// Attach gives it an input hook on the player, after the UI's: each frame the wall is open it reads the
// pointers and calls the owner, who asks Tapped for the objects it cares about (an object is tapped when
// a pointer went down and up inside it).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Player;
}

namespace platform {

class PartnerOverlay {
public:
    PartnerOverlay() = default;
    PartnerOverlay(const PartnerOverlay&) = delete;
    PartnerOverlay& operator=(const PartnerOverlay&) = delete;
    ~PartnerOverlay();

    // The frame hook goes on this player (the current one when null); without one nothing reads taps.
    void Attach(engine::Player* player, std::function<void()> onTaps);

    // A new tree from the template; false (logged by the template loader) when it can't be built.
    bool Open(std::string_view templatePath);
    void Close();
    bool IsOpen() const { return static_cast<bool>(root_); }
    engine::GameObject* Root() const { return root_.Get(); }
    engine::GameObject* Find(std::string_view path) const;

    bool Tapped(const engine::GameObject* object) const;
    // Sets the Text of the object at that path, when there is one.
    static void SetText(engine::GameObject* object, const std::string& text);

private:
    void ReadTaps();

    engine::Player* player_ = nullptr;
    std::uint64_t hook_ = 0;
    engine::Ref<engine::GameObject> root_;
    // Pointers that went up since the last read: pressed and released positions.
    std::vector<std::pair<engine::Vector2, engine::Vector2>> taps_;
};

// The partner's sample text in the system's language, English when it has none in that language: from an
// object of texts by language name ("English", "German", ...), or its member `key`.
std::string PartnerText(const nlohmann::json& byLanguage);
std::string PartnerText(const nlohmann::json& json, const char* key);

} // namespace platform
