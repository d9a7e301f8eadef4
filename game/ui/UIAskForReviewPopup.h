#pragma once
// Asks the player for a review, for a small reward in coins or tokens.
#include "ui/UIPopup.h"

namespace engine {
class Text;
}

class UIAskForReviewPopup : public UIPopup {
public:
    static constexpr int OK = 1;
    static constexpr int LATER = 2;
    static constexpr int NEVER = 3;

    engine::Ref<engine::Text> messageText;
    template <class V> void Fields(V& v) {
        v("messageText", messageText);
    }

    void Show() override;
    // Every answer is logged before it is passed on.
    void InvokeAction(int result) override;
};
