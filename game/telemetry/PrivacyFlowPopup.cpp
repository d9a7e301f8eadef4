/*
 * Runs one popup from its template: link buttons are wired once at start, answer buttons anew for
 * each Show. Show fills the texts, arms the buttons and waits for the canvas to go inactive; a tap
 * calls Close, which hides it, disarms the buttons and passes on the answer. The kind text picks
 * the button layout, which StartCR and Show must agree on.
 */
#include "telemetry/PrivacyFlowPopup.h"

#include "telemetry/PrivacyFlow.h"
#include "telemetry/PrivacyFlowConfig.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

struct Slot {
    std::size_t index;
    bool answer;
    const char* label; // "{0}-" is put before it where the popup passes a count
};

} // namespace

PrivacyFlowPopup::Kind PrivacyFlowPopup::GetKind() const {
    if (kind == "PrivacyPolicyAndTargetedAds") return Kind::PrivacyPolicyAndTargetedAds;
    if (kind == "View") return Kind::View;
    if (kind == "Revoke") return Kind::Revoke;
    // An unrecognised or empty kind behaves as the privacy policy popup.
    return Kind::PrivacyPolicy;
}

// Uses the same constants as the configuration's check, so accepted "english" texts fill every
// slot. The largest, 7, equals MaxTexts, which keeps Show's loop inside textItems.
std::size_t PrivacyFlowPopup::SlotCount() const {
    switch (GetKind()) {
    case Kind::PrivacyPolicy:
        return PrivacyFlowConfig::PrivacyPolicySlots;
    case Kind::PrivacyPolicyAndTargetedAds:
        return PrivacyFlowConfig::PrivacyPolicyAndTargetedAdsSlots;
    case Kind::View:
        return PrivacyFlowConfig::ViewSlots;
    case Kind::Revoke:
        return PrivacyFlowConfig::RevokeSlots;
    }
    return 0;
}

const char* PrivacyFlowPopup::Tag() const {
    switch (GetKind()) {
    case Kind::PrivacyPolicy:
        return "PPPopup";
    case Kind::PrivacyPolicyAndTargetedAds:
        return "PPTAPopup";
    case Kind::View:
        return "ViewPopup";
    case Kind::Revoke:
        return "RevokePopup";
    }
    return "PPPopup";
}

void PrivacyFlowPopup::LogButtonEvent(const std::string& /*tag*/, const std::string& /*label*/) {}

engine::Button* PrivacyFlowPopup::ButtonAt(std::size_t index) const {
    return index < buttons.size() ? buttons[index].Get() : nullptr;
}

void PrivacyFlowPopup::Awake() {
    BaseSceneComponent::Awake();
    // Gives the graphics their default colour before Start, so a colour set later by the flow is
    // not overwritten.
    SetColor(DefaultRed, DefaultGreen, DefaultBlue);
}

void PrivacyFlowPopup::Start() {
    BaseSceneComponent::Start();
    StartCoroutine(StartCR());
}

void PrivacyFlowPopup::Link(std::size_t index, bool privacyPolicy, const char* label) {
    engine::Button* button = ButtonAt(index);
    if (!button) return;
    std::string tag = Tag();
    // Captures no pointer to the popup and looks the flow up at the tap, so a tap without a flow
    // does nothing. The label is kept as a bare pointer and must outlive the subscription, as the
    // string literals passed by StartCR do.
    button->onClick.Subscribe([tag, privacyPolicy, label] {
        LogButtonEvent(tag, label);
        auto* flow = PrivacyFlow::Instance();
        if (!flow) return;
        if (privacyPolicy)
            flow->ShowPrivacyPolicy();
        else
            flow->ShowTermsAndConditions();
    });
}

engine::Routine PrivacyFlowPopup::StartCR() {
    // The link order differs by kind: terms come first on the privacy policy popup, the policy
    // first on the combined one. Links take the lowest indices and answers follow them in Show.
    switch (GetKind()) {
    case Kind::PrivacyPolicy:
        Link(0, false, "TermsAndConditions");
        Link(1, true, "PrivacyPolicy");
        break;
    case Kind::PrivacyPolicyAndTargetedAds:
        Link(0, true, "PrivacyPolicy");
        Link(1, false, "TermsAndConditions");
        break;
    case Kind::View:
        Link(0, true, "PrivacyPolicy");
        break;
    case Kind::Revoke:
        break;
    }
    // Shown only by Show: a Show in the first frame has already turned it on.
    if (canvas && !answer_) canvas->SetActive(false);
    co_await engine::NextFrame();
}

void PrivacyFlowPopup::SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Maps bytes to the range 0 to 1, always opaque: the default red of 33 becomes about 0.13.
    engine::Color color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
    for (auto& graphic : coloredGraphics)
        if (graphic) graphic->color = color;
}

bool PrivacyFlowPopup::IsShown() const {
    return canvas && canvas->ActiveInHierarchy();
}

void PrivacyFlowPopup::Arm(std::size_t index, bool answer, std::string label) {
    engine::Button* button = ButtonAt(index);
    if (!button) return;
    std::string tag = Tag();
    auto token = button->onClick.Subscribe([this, tag, label, answer] {
        LogButtonEvent(tag, label);
        Close(answer);
    });
    // Keeps the token so Close can remove exactly this subscription and leave the link handlers
    // alone. The Ref lets Close skip a button that has gone by then.
    armed_.emplace_back(engine::Ref<engine::Button>(button), token);
}

engine::Routine PrivacyFlowPopup::Show(std::vector<std::string> strings, std::uint32_t count, Answer answer) {
    // A missing text leaves its slot empty rather than keeping the popup from showing.
    for (std::size_t i = 0; i < SlotCount(); ++i)
        if (engine::Text* slot = textItems[i].Get())
            slot->text = i < strings.size() ? strings[i] : std::string();
    // Set before the canvas is shown, because StartCR takes a pending answer as the sign that it
    // must not hide the popup.
    answer_ = std::move(answer);
    count_ = count;
    std::string n = std::to_string(count);
    // The count goes into the labels of the two consent questions: a count of 3 gives "3-Allow"
    // and "3-Decline".
    switch (GetKind()) {
    case Kind::PrivacyPolicy:
        Arm(2, true, "Accept");
        break;
    case Kind::PrivacyPolicyAndTargetedAds:
        Arm(2, true, n + "-Allow");
        Arm(3, false, n + "-Decline");
        break;
    case Kind::View:
        Arm(1, true, n + "-Allow");
        Arm(2, false, n + "-Decline");
        break;
    case Kind::Revoke:
        Arm(0, true, "Keep");
        Arm(1, false, "Revoke");
        break;
    }
    if (!canvas) {
        engine::Debug::LogWarning("[PrivacyFlowPopup] The popup has no canvas to show");
        co_return;
    }
    canvas->SetActive(true);
    // Polls once a frame. The answer callback runs inside Close, so it has finished before this
    // routine resumes.
    while (canvas && canvas->ActiveInHierarchy())
        co_await engine::NextFrame();
}

void PrivacyFlowPopup::Close(bool value) {
    if (canvas) canvas->SetActive(false);
    for (auto& [button, token] : armed_)
        if (button) button->onClick.Unsubscribe(token);
    // Without this, buttons from an earlier Show would stay armed and one tap would answer more
    // than once.
    armed_.clear();
    // The answer is taken out of the member before it is called, so a second Close reports nothing
    // and a callback that shows the popup again does not have its new answer wiped. The explicit
    // null is needed because a moved-from std::function has no guaranteed state.
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    if (answer) answer(value);
}
