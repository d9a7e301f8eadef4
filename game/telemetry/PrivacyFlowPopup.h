#pragma once
// One of the privacy flow's four popups, made from its template when the flow wakes, on a canvas of
// its own above the game's UI and the boot overlay. Its texts come from the privacy configuration in
// the flow's language; its answer buttons report back through the callback given to Show; its link
// buttons open the privacy-policy and terms pages at any time. Not part of the game's popup registry.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Graphic;
class Text;
} // namespace engine

class PrivacyFlowPopup : public BaseSceneComponent {
public:
    enum class Kind { PrivacyPolicy, PrivacyPolicyAndTargetedAds, View, Revoke };
    // The popup's answer: accept and allow and keep are true; decline and revoke false.
    using Answer = std::function<void(bool)>;

    static constexpr std::size_t MaxButtons = 4, MaxTexts = 7, MaxColored = 4;

    // ---- Template fields ----
    // "PrivacyPolicy", "PrivacyPolicyAndTargetedAds", "View" or "Revoke": which buttons mean what.
    std::string kind;
    // The object shown while the popup is up (under the popup's own canvas).
    engine::Ref<engine::GameObject> canvas;
    // In order: "button0".., "text0".. (the text slots), "colored0".. (painted in the popup colour).
    std::array<engine::Ref<engine::Button>, MaxButtons> buttons;
    std::array<engine::Ref<engine::Text>, MaxTexts> textItems;
    std::array<engine::Ref<engine::Graphic>, MaxColored> coloredGraphics;
    template <class V> void Fields(V& v) {
        static const char* const buttonNames[] = {"button0", "button1", "button2", "button3"};
        static const char* const textNames[] = {"text0", "text1", "text2", "text3",
                                                "text4", "text5", "text6"};
        static const char* const coloredNames[] = {"colored0", "colored1", "colored2", "colored3"};
        v("kind", kind);
        v("canvas", canvas);
        for (std::size_t i = 0; i < MaxButtons; ++i)
            v(buttonNames[i], buttons[i]);
        for (std::size_t i = 0; i < MaxTexts; ++i)
            v(textNames[i], textItems[i]);
        for (std::size_t i = 0; i < MaxColored; ++i)
            v(coloredNames[i], coloredGraphics[i]);
    }
    // The number of text slots the popup has.
    std::size_t SlotCount() const;

    static constexpr std::uint8_t DefaultRed = 33, DefaultGreen = 117, DefaultBlue = 156;

    Kind GetKind() const;
    // Fills the text slots (a missing string leaves its slot empty), arms the answer buttons, shows the
    // canvas and waits until an answer hides it. count: the popup's new show count, for its button events.
    engine::Routine Show(std::vector<std::string> strings, std::uint32_t count, Answer answer);
    bool IsShown() const;
    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    // Presses the answer (tests and the debug actions): as if its button was tapped.
    void Close(bool answer);

    // Button events go through here; the game records nothing of them.
    static void LogButtonEvent(const std::string& tag, const std::string& label);

    void Awake() override;
    void Start() override;

private:
    engine::Routine StartCR();
    void Arm(std::size_t index, bool answer, std::string label);
    void Link(std::size_t index, bool privacyPolicy, const char* label);
    const char* Tag() const;
    engine::Button* ButtonAt(std::size_t index) const;

    Answer answer_;
    std::uint32_t count_ = 0;
    std::vector<std::pair<engine::Ref<engine::Button>, std::uint64_t>> armed_;
};
