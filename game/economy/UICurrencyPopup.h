#pragma once
// The currency shop, in its coins or its tokens view: a rewarded video that pays the economy's video
// reward, the partner offer wall (coins) and the partner survey wall (coins and tokens). It only reports
// a code; the popup facade runs the video or the wall and keeps the shop open meanwhile, then refreshes it.
// A wall switched off (by the downloaded switches "disable_tapjoy_offerwall" and
// "disable_tapresearch_surveywall", or in the scene) is hidden; one that is not ready is shown disabled.
#include "economy/CurrencyType.h"
#include "ui/UIPopup.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class UIEarnCurrencyButton;

class UICurrencyPopup : public UIPopup {
public:
    static constexpr int MORE_FREE_COINS_TJ = 1;
    static constexpr int WATCH_VIDEO = 2;
    static constexpr int MORE_FREE_TOKENS_TR = 3;
    static constexpr int MORE_FREE_COINS_TR = 4;

    CurrencyType currencyType = CurrencyType::Coins;

    // ---- Set in the scene ----
    engine::Ref<engine::Text> titleText;
    engine::Ref<UIEarnCurrencyButton> videoButton;
    engine::Ref<UIEarnCurrencyButton> moreButton;
    engine::Ref<engine::GameObject> smallButtons;
    engine::Ref<UIEarnCurrencyButton> smallTapjoyButton;
    engine::Ref<UIEarnCurrencyButton> smallTapResearchButton;
    engine::Ref<engine::GameObject> adsBanner;
    engine::Ref<engine::GameObject> free;
    bool disableTapjoyOfferwall = false;
    bool disableTapResearchSurveyWall = false;

    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;
    void Refresh() override;

    void OnMoreButtonClick();
    void OnVideoButtonClick() { OnButtonClick(WATCH_VIDEO); }
    void OnSmallTapjoyButtonClick() { OnButtonClick(MORE_FREE_COINS_TJ); }
    void OnSmallTapResearchButtonClick() { OnButtonClick(MORE_FREE_COINS_TR); }

    // The video label of a currency: "watch_video_for_token" for a single token, else
    // "watch_video_for_tokens" or "watch_video_for_coins" with the amount.
    static std::string VideoLabel(CurrencyType currency);

    template <class V> void Fields(V& v) {
        v("titleText", titleText);
        v("videoButton", videoButton);
        v("moreButton", moreButton);
        v("smallButtons", smallButtons);
        v("smallTapjoyButton", smallTapjoyButton);
        v("smallTapResearchButton", smallTapResearchButton);
        v("adsBanner", adsBanner);
        v("free", free);
        v("disableTapjoyOfferwall", disableTapjoyOfferwall);
        v("disableTapResearchSurveyWall", disableTapResearchSurveyWall);
    }

private:
    void RefreshWhileActive();
    engine::EventToken clickTokens_[4] = {0, 0, 0, 0};
};
