#pragma once
// Explains why the game asks for consent, with a line that opens the privacy policy's help page. Not in
// the registry: it records itself in `popup` when it wakes.
#include "ui/UIPopup.h"

namespace engine {
class Text;
}
class UITouchBox;

class UIConsentPopup : public UIPopup {
public:
    static constexpr int OK = 1;
    // The help page the privacy line opens.
    static constexpr const char* PrivacyFaq = "311";

    static inline engine::Ref<UIConsentPopup> popup;

    engine::Ref<engine::Text> privacyPolicyText;
    engine::Ref<UITouchBox> privacyPolicyTouchBox;
    template <class V> void Fields(V& v) {
        v("privacyPolicyText", privacyPolicyText);
        v("privacyPolicyTouchBox", privacyPolicyTouchBox);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPrivacyPolicyTapped();
};
