#pragma once
// Too few coins or tokens: says so, offers a rewarded video on every n-th showing (n from the economy;
// 0 or less: never), and leads to the shop. It only reports a code; the facade runs the video or opens
// the shop.
#include "economy/CurrencyType.h"
#include "ui/UIPopup.h"

#include "engine/core/Object.h"

namespace engine {
class Text;
}
class UIEarnCurrencyButton;
class UIGetCurrencyButton;

class UINotEnoughCurrencyPopup : public UIPopup {
public:
    static constexpr int WATCH_VIDEO = 1;
    static constexpr int GET_MORE = 2;

    CurrencyType currencyType = CurrencyType::Coins;
    engine::Ref<engine::Text> messageText;
    engine::Ref<UIEarnCurrencyButton> earnCurrencyButton;
    engine::Ref<UIGetCurrencyButton> getCurrencyButton;

    void Start() override;
    void Show() override;

    void OnEarnCurrencyButtonClick() { OnButtonClick(WATCH_VIDEO); }
    void OnGetCurrencyButtonClick() { OnButtonClick(GET_MORE); }

    // Whether the showing after `showCount` earlier ones offers the video (videos allowed aside).
    static bool VideoShowing(int showCount, int frequency) {
        return frequency > 0 && showCount % frequency == 0;
    }

    template <class V> void Fields(V& v) {
        v("messageText", messageText);
        v("earnCurrencyButton", earnCurrencyButton);
        v("getCurrencyButton", getCurrencyButton);
    }

private:
};
