#include "scenes/TopBarLayout.h"

#include "scenes/HomeLayoutParts.h"
#include "ui/UIMenuBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using P = HomeLayoutParts;

namespace {

// A pill with the currency's icon and its number; the number's parent is what the bar moves.
engine::Button* Counter(GameObject* bar, const char* name, float x, float width, const char* icon,
                        engine::Text** number) {
    RectTransform* rt = P::Rect(name, bar, {0.0f, 0.5f}, {x, -10}, {width, 84});
    engine::Button* button = P::AddButton(rt->gameObject(), "counter_pill");
    rt->gameObject()->GetComponent<engine::Image>()->color = P::C(Palette::counter);
    RectTransform* iconRt = P::Rect("Icon", rt->gameObject(), {0.0f, 0.5f}, {10, 0}, {100, 100});
    auto* image = P::AddImage(iconRt->gameObject(), icon);
    image->type = engine::Image::Type::Simple;
    image->raycastTarget = false;
    RectTransform* plusRt = P::Rect("Plus", rt->gameObject(), {1.0f, 0.5f}, {12, 0}, {56, 56});
    auto* plus = P::AddImage(plusRt->gameObject(), "icon_plus");
    plus->type = engine::Image::Type::Simple;
    plus->raycastTarget = false;
    RectTransform* holder = P::Rect("Counter", rt->gameObject(), {0.5f, 0.5f}, {20, 0}, {140, 84});
    RectTransform* textRt = P::Fill("Text", holder->gameObject());
    *number = P::AddText(textRt->gameObject(), Palette::FontSize::counter, P::C(Palette::textLight));
    return button;
}

} // namespace

UIMenuBar* TopBarLayout::Build(GameObject* canvas) {
    GameObject* o = GameObject::Create("UIMenuBar", canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {1080, Height});
    auto* group = o->AddComponent<engine::CanvasGroup>();
    P::AddImage(o, "topbar", P::C(Palette::topBar));

    auto* bar = o->AddComponent<UIMenuBar>();
    bar->canvasGroup = group;

    engine::Text* coins = nullptr;
    engine::Text* tokens = nullptr;
    bar->coinsButton = Counter(o, "CoinsButton", 200, 300, "icon_coin", &coins);
    bar->coinsText = coins;
    bar->tokensButton = Counter(o, "TokensButton", 580, 300, "icon_token", &tokens);
    bar->tokensText = tokens;
    RectTransform* timerRt =
        P::Rect("TokenTime", bar->tokensButton->gameObject(), {0.5f, 0.5f}, {70, 0}, {110, 60});
    bar->tokenTimeText =
        P::AddText(timerRt->gameObject(), Palette::FontSize::small, P::C(Palette::timerText));
    timerRt->gameObject()->SetActive(false);

    RectTransform* settingsRt = P::Rect("SettingsButton", o, {1.0f, 0.5f}, {-90, -10}, {120, 120});
    bar->settingsButton = P::AddButton(settingsRt->gameObject(), "button_round", "icon_settings", {88, 88});
    bar->settingsButtonBadge = P::AddBadge(settingsRt->gameObject(), {-10, -10});

    // The home button is a round icon like the settings button: its label doesn't fit inside the disc in
    // every language, and the house says it plainly. While the tutorial runs it turns grey.
    RectTransform* homeRt = P::Rect("HomeButton", o, {1.0f, 0.5f}, {-240, -10}, {120, 120});
    bar->homeButton = P::AddButton(homeRt->gameObject(), "button_round");
    bar->homeButton->transition = engine::Selectable::Transition::ColorTint;
    bar->homeButton->colors.highlightedColor = {1, 1, 1, 1};
    bar->homeButton->colors.pressedColor = {1, 1, 1, 1};
    bar->homeButton->colors.disabledColor = {0.6f, 0.6f, 0.65f, 1};
    RectTransform* homeIconRt = P::Rect("Icon", homeRt->gameObject(), {0.5f, 0.5f}, {0, 0}, {88, 88});
    auto* homeIcon = P::AddImage(homeIconRt->gameObject(), "icon_home");
    homeIcon->type = engine::Image::Type::Simple;
    homeIcon->raycastTarget = false;
    bar->homeButtonIconCanvasGroup = homeIconRt->gameObject()->AddComponent<engine::CanvasGroup>();

    RectTransform* modeRt = P::Rect("ModeButton", o, {1.0f, 0.5f}, {-300, -10}, {240, 110});
    bar->modeButton = P::AddButton(modeRt->gameObject(), "button_secondary");
    RectTransform* modeTextRt = P::Fill("Label", modeRt->gameObject());
    bar->modeText = P::AddText(modeTextRt->gameObject(), Palette::FontSize::body, P::C(Palette::textLight));
    bar->modeText->bestFit = true;
    bar->modeText->minSize = Palette::FontSize::small;
    bar->modeText->maxSize = Palette::FontSize::body;
    bar->modeButtonBadge = P::AddBadge(modeRt->gameObject(), {-10, -10});

    engine::Ref<UIMenuBar> ref(bar);
    bar->modeButton->onClick.Subscribe([ref] {
        if (ref) ref->OnModeButtonClick();
    });
    bar->homeButton->onClick.Subscribe([ref] {
        if (ref) ref->OnHomeButtonClick();
    });
    bar->settingsButton->onClick.Subscribe([ref] {
        if (ref) ref->OnSettingsButtonClick();
    });
    bar->tokensButton->onClick.Subscribe([ref] {
        if (ref) ref->OnTokensButtonClick();
    });
    bar->coinsButton->onClick.Subscribe([ref] {
        if (ref) ref->OnCoinsButtonClick();
    });
    return bar;
}
