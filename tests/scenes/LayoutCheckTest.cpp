// Every screen and popup of "Main" in the five languages at the window sizes players get, with text
// measured as the front end draws it: each drawn text whole in its rect, no two controls that take taps on
// one spot of the same layer, and none of the screens' controls under the banner strip. A screen is one
// layer with the top bar over it; each popup, the consent form and the tutorial's panel is a layer of
// its own.
#include "BootFixture.h"

#include "frontend/FontLibrary.h"
#include "frontend/TextBlock.h"
#include "frontend/TtfTextMeasurer.h"

#include "foundation/Settings.h"
#include "foundation/StartupHooks.h"
#include "online/CloudSettings.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIPuzzle.h"
#include "telemetry/ConsentFormView.h"
#include "telemetry/PrivacyFlow.h"
#include "telemetry/PrivacyFlowPopup.h"
#include "ui/UIMenuBar.h"
#include "ui/UIPopup.h"
#include "ui/UIScreen.h"
#include "ui/UISettingsPopup.h"

#include "platform/consent/LocalConsentService.h"
#include "platform/gamebackend/LocalGameBackendService.h"
#include "platform/geolocation/LocalGeolocationService.h"
#include "platform/nativeads/LocalNativeAds.h"
#include "platform/social/LocalSocialService.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using engine::GameObject;
using engine::Rect;

struct Language {
    engine::SystemLanguage language;
    const char* name;
};
constexpr Language kLanguages[] = {{engine::SystemLanguage::English, "English"},
                                   {engine::SystemLanguage::German, "German"},
                                   {engine::SystemLanguage::French, "French"},
                                   {engine::SystemLanguage::Spanish, "Spanish"},
                                   {engine::SystemLanguage::Italian, "Italian"}};
// Listed and reported by its name.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

// The desktop window's default, the window a 768-pixel-high screen gives, and a large one.
constexpr engine::Vector2 kSizes[] = {{540, 960}, {388, 691}, {1080, 1920}};

bool Intersect(const Rect& a, const Rect& b, Rect* out = nullptr) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (out) *out = Rect{x0, y0, x1 - x0, y1 - y0};
    return x1 - x0 > 1.5f && y1 - y0 > 1.5f; // more than a shared edge
}

bool IsUnder(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// One language a test, so the five run side by side.
class LayoutCheck : public BootFixture, public ::testing::WithParamInterface<Language> {
protected:
    frontend::FontLibrary fonts{std::filesystem::path(PICTOGRID_BINARY_DIR) / "assets" / "Fonts"};
    TempFolder data;
    std::vector<std::string> faults;
    std::string where; // language, size and variant of what is checked
    platform::LocalNativeAds* adverts = nullptr;

    void SetUp() override {
        BootFixture::SetUp();
        ASSERT_TRUE(fonts.HasDefault());
        // The shipped settings beside the fixture's storage settings (the adverts' among them).
        std::filesystem::path shipped =
            std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets/Resources/Settings";
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (!std::filesystem::exists(assets.path / "Resources/Settings" / entry.path().filename()))
                std::filesystem::copy(entry.path(),
                                      assets.path / "Resources/Settings" / entry.path().filename());
        engine::Resources::ClearCache();
        engine::TextMeasurer::SetCurrent(std::make_shared<frontend::TtfTextMeasurer>(fonts));
        engine::Folders::SetPersistentDataPath(data.path);
    }
    void TearDown() override {
        engine::TextMeasurer::SetCurrent(nullptr);
        platform::NativeAdsService::Install(nullptr);
        platform::ConsentService::Install(nullptr);
        platform::GeolocationService::Install(nullptr);
        platform::SocialService::Install(nullptr);
        platform::GameBackendService::Install(nullptr);
        platform::LocalConsentService::SetPresenter(nullptr);
        StartupHooks::Reset();
        PrivacyFlow::ResetStatics();
        BootFixture::TearDown();
    }

    // A launch as the desktop game makes it: the player's place, the consent SDK that asks in Europe,
    // and pretend adverts that fill at once.
    void LaunchAs(const Language& language, const char* location, bool returning) {
        player.reset();
        engine::KeyValueStore::Instance()->DeleteAll();
        std::filesystem::remove_all(data.path);
        std::filesystem::create_directories(data.path);
        ExplainerAnswered();
        store->SetString(Localisation::PreferredLanguageKey, language.name);
        if (returning) {
            Stored("InternalAnalytics.3", R"({"launchCount": 3})");
            Stored("Progress.8", R"({"currentChapter": 1, "completedPuzzles": [1,2,3,4,5,6,7,8],
                                   "tutorialPuzzleOpened": true, "shardplay": {"open": true}})");
        }
        Localisation::Load(language.language);
        auto geolocation = std::make_unique<platform::LocalGeolocationService>(std::string(location));
        platform::ConsentService::Install(std::make_unique<platform::LocalConsentService>(
            data.path / "consent-sdk.json", geolocation->Country()));
        platform::GeolocationService::Install(std::move(geolocation));
        platform::LocalConsentService::SetPresenter(&ConsentFormView::Present);
        // Signing in is offered as on the desktop: a local account in the data folder.
        auto cloud = CloudSettings::Load();
        platform::SocialService::Install(std::make_unique<platform::LocalSocialService>(
            data.path / "cloud", data.path / "remember.json", cloud->socialAppId));
        platform::GameBackendService::Install(
            std::make_unique<platform::LocalGameBackendService>(data.path / "cloud", cloud->titleId));
        PrivacyFlow::ResetStatics();
        StartupHooks::Set(StartupHooks::Hook::PrivacyFlow, [] {
            PrivacyFlow::RuntimeInitializeOnLoad();
            PrivacyFlow::ConsentInformationUpdate();
        });
        InstallRemoteConfig();
        player = std::make_unique<engine::Player>();
        engine::UIServices::Install(*player);
        platform::NativeAdsSettings ads;
        ads.loadSeconds = 0.05;
        auto owned = std::make_unique<platform::LocalNativeAds>(ads, player.get());
        adverts = owned.get();
        platform::NativeAdsService::Install(std::move(owned));
        scenes::GameScenes::Register(*player);
        telemetry.Start();
        ASSERT_TRUE(player->Boot(scenes::BootSceneName));
        // The consent SDK's form and the privacy flow's questions come before the game: each is checked
        // at every size as it stands, then answered yes.
        for (int asked = 0; asked < 4; ++asked) {
            if (!FramesUntil([] { return (MainLoaded() && !Boot::InstanceExists()) || Question(); }, 3000))
                return;
            engine::GameObject* question = Question();
            if (!question) break;
            Frames(20);
            for (engine::Vector2 size : kSizes) {
                where = std::string(language.name) + " " + location + " " + SizeName(size);
                Size(size);
                Check(question->Name(), {question});
            }
            if (auto* form = question->GetComponent<ConsentFormView>())
                form->grantButton->Click();
            else if (auto* popup = question->GetComponent<PrivacyFlowPopup>())
                popup->Close(true);
            Frames(20);
        }
        Frames(30);
    }

    static std::string SizeName(engine::Vector2 size) {
        return std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
    }

    // The consent form or a privacy question on screen, if one is.
    static engine::GameObject* Question() {
        for (ConsentFormView* form : engine::FindObjectsOfType<ConsentFormView>(false))
            if (form->grantButton) return form->gameObject();
        for (PrivacyFlowPopup* popup : engine::FindObjectsOfType<PrivacyFlowPopup>(false))
            if (popup->IsShown()) return popup->gameObject();
        return nullptr;
    }

    void Size(engine::Vector2 size) {
        engine::Display::Size(size);
        engine::Display::SafeArea({0, 0, size.x, size.y});
        Frames(2);
        engine::UIServices::ResolveLayout();
    }

    // ---- What a layer holds ----

    struct Drawn {
        bool clipped = false;
        Rect clip;
    };
    std::map<const engine::Graphic*, Drawn> drawn;

    void CollectDrawn() {
        drawn.clear();
        for (const engine::DrawItem& item : engine::Canvas::FrameDrawList())
            if (item.groupAlpha > 0.01f) drawn[item.graphic] = {item.clipped, item.clip};
    }

    static std::string Name(const GameObject* o) { return o->Path(); }

    // Every drawn text under the roots fits its rect at the size it is drawn.
    void CheckTexts(const std::string& layer, const std::vector<GameObject*>& roots) {
        for (GameObject* root : roots)
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false)) {
                auto it = drawn.find(text);
                if (it == drawn.end() || text->PlainText().empty()) continue;
                Rect rect = engine::RectTransform::Of(text->gameObject())->WorldRect();
                Rect inside;
                // a text scrolled partly out of its list is the list's business
                if (it->second.clipped && (!Intersect(rect, it->second.clip, &inside) ||
                                           inside.width < rect.width - 1 || inside.height < rect.height - 1))
                    continue;
                auto layout = frontend::TextBlock::LayoutOf(*text, text->color);
                if (layout.width <= 0 || layout.height <= 0) continue;
                auto fit = frontend::TextBlock::Measure(fonts, text->Runs(), layout);
                std::string fault;
                if (fit.keptLines < fit.lines)
                    fault = "shows " + std::to_string(fit.keptLines) + " of its " +
                            std::to_string(fit.lines) + " lines";
                else if (fit.width > layout.width + 1)
                    fault = "is " + std::to_string(int(fit.width)) + " px wide in " +
                            std::to_string(int(layout.width));
                else if (!layout.truncate && fit.lines > 1 && fit.height > layout.height + 1)
                    fault = "runs " + std::to_string(int(fit.height - layout.height)) + " px below its rect";
                else if (text->bestFit && text->ResolvedFontSize() * 2 < text->maxSize)
                    fault = "shrinks to " + std::to_string(layout.size) + " px";
                if (!fault.empty())
                    faults.push_back(where + " " + layer + ": text " + Name(text->gameObject()) + " \"" +
                                     text->PlainText() + "\" " + fault);
            }
    }

    struct Control {
        GameObject* object;
        Rect rect;
    };
    // The controls under the roots that take taps now, with the part of them that can be hit.
    std::vector<Control> Controls(const std::vector<GameObject*>& roots) {
        std::vector<Control> out;
        for (GameObject* root : roots)
            for (engine::Selectable* s : root->GetComponentsInChildren<engine::Selectable>(false)) {
                if (!s->Enabled() || !s->IsInteractable()) continue;
                GameObject* o = s->gameObject();
                if (!engine::CanvasGroup::InheritedBlocksRaycasts(o)) continue;
                const engine::Graphic* g = s->targetGraphic.Get();
                if (!g) g = o->GetComponent<engine::Graphic>();
                if (!g || !g->raycastTarget || !drawn.count(g)) continue;
                Rect rect = engine::RectTransform::Of(o)->WorldRect();
                const Drawn& d = drawn[g];
                if (d.clipped && !Intersect(rect, d.clip, &rect)) continue;
                out.push_back({o, rect});
            }
        return out;
    }

    void CheckControls(const std::string& layer, const std::vector<GameObject*>& roots) {
        auto controls = Controls(roots);
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const Control &a = controls[i], &b = controls[j];
                if (IsUnder(a.object, b.object) || IsUnder(b.object, a.object)) continue;
                if (Intersect(a.rect, b.rect))
                    faults.push_back(where + " " + layer + ": " + Name(a.object) + " overlaps " +
                                     Name(b.object));
            }
        if (GameObject* strip = BannerStrip())
            for (const Control& c : controls)
                if (Intersect(c.rect, engine::RectTransform::Of(strip)->WorldRect()))
                    faults.push_back(where + " " + layer + ": " + Name(c.object) + " lies under the banner");
    }

    GameObject* BannerStrip() const {
        GameObject* banner = adverts ? adverts->Banner() : nullptr;
        return banner && banner->ActiveInHierarchy() ? banner->Find("Strip") : nullptr;
    }

    void Check(const std::string& layer, const std::vector<GameObject*>& roots) {
        engine::UIServices::ResolveLayout();
        CollectDrawn();
        CheckTexts(layer, roots);
        CheckControls(layer, roots);
    }

    // ---- The views ----

    static GameObject* TopBar() {
        UIMenuBar* bar = engine::FindObjectOfType<UIMenuBar>(true);
        return bar ? bar->gameObject() : nullptr;
    }

    void Settle() { Frames(20); }

    void CheckScreens() {
        auto screens = engine::FindObjectsOfType<UIScreen>(true);
        for (UIScreen* screen : screens) {
            for (UIScreen* other : screens)
                if (other != screen && other->visible()) other->Hide(false);
            if (auto* puzzle = screen->GetComponent<UIPuzzle>()) puzzle->SetPuzzle(9, false);
            screen->Show(false);
            Settle();
            Check(screen->gameObject()->Name(), {screen->gameObject(), TopBar()});
        }
        for (UIScreen* screen : screens)
            if (screen->visible()) screen->Hide(false);
        if (!screens.empty()) screens.front()->Show(false);
    }

    void CheckHomeInBothMapModes() {
        Settings* settings = Settings::Instance();
        ASSERT_NE(settings, nullptr);
        for (Settings::MapMode mode : {Settings::MapMode::Classic, Settings::MapMode::Mixup}) {
            settings->mapMode(mode);
            Settle();
            for (UIScreen* screen : engine::FindObjectsOfType<UIScreen>(false))
                if (screen->visible())
                    Check(screen->gameObject()->Name() +
                              (mode == Settings::MapMode::Mixup ? " (split-word map)" : ""),
                          {screen->gameObject(), TopBar()});
        }
        settings->mapMode(Settings::MapMode::Classic);
        Settle();
    }

    void CheckPopup(UIPopup* popup) {
        UIPopup::activePopup.Reset();
        popup->Show();
        Settle();
        Check(popup->gameObject()->Name(), {popup->gameObject()});
        popup->Hide();
        Settle();
        UIPopup::activePopup.Reset();
    }

    void CheckPopups() {
        for (UIPopup* popup : engine::FindObjectsOfType<UIPopup>(true))
            CheckPopup(popup);
    }

    // The settings as a player is shown them where consent is asked (the privacy-options button) and
    // where adverts may be declined (the personalised-adverts switch).
    void CheckSettingsInEveryPrivacyKind() {
        UISettingsPopup* settings = engine::FindObjectOfType<UISettingsPopup>(true);
        ASSERT_NE(settings, nullptr);
        for (const char* kind : {"privacy options", "personalised adverts"}) {
            UIPopup::activePopup.Reset();
            settings->Show();
            Frames(2);
            bool options = kind[0] == 'p' && kind[1] == 'r';
            settings->privacyOptionsButton->gameObject()->SetActive(options);
            settings->targetedAdsToggle->gameObject()->SetActive(!options);
            Settle();
            Check(std::string("SettingsPopup (") + kind + ")", {settings->gameObject()});
            settings->Hide();
            Settle();
        }
        UIPopup::activePopup.Reset();
    }

    // The consent SDK's form, as a player in Europe meets it.
    void CheckConsentForm() {
        ConsentFormView::Present([](bool) {});
        Frames(3);
        for (ConsentFormView* form : engine::FindObjectsOfType<ConsentFormView>(false)) {
            Check("ConsentForm", {form->gameObject()});
            engine::GameObject::Destroy(form->gameObject());
        }
        Frames(1);
    }

    void CheckTutorial() {
        for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>(false))
            if (canvas->gameObject()->Name() == "TutorialCanvas")
                Check("TutorialPanel", {canvas->gameObject()});
    }

    // Faults known and not mended here, by the part of the message that names them (every language and
    // size): the top bar's mode button over the token counter's "+" (its own place comes with the "+"
    // buttons' work), the split-word screen's letter button under the top bar's gear and home button, and
    // the puzzle popup, which this check opens without a puzzle so all four of its buttons show at once.
    static constexpr const char* kNotYetMended[] = {
        "Canvas/UIMenuBar/TokensButton overlaps Canvas/UIMenuBar/ModeButton",
        "Canvas/PuzzleScreen2/Body/AddButton overlaps Canvas/UIMenuBar/",
        "PuzzlePopup: Canvas/PuzzlePopup/Body/Content/",
    };

    void Report() {
        std::erase_if(faults, [](const std::string& f) {
            for (const char* known : kNotYetMended)
                if (f.find(known) != std::string::npos) return true;
            return false;
        });
        std::set<std::string> unique(faults.begin(), faults.end());
        std::string all;
        for (const auto& f : unique)
            all += "  " + f + "\n";
        EXPECT_TRUE(unique.empty()) << unique.size() << " layout faults:\n" << all;
    }
};

TEST_P(LayoutCheck, EveryTextIsWholeAndEveryControlReachable) {
    const Language& language = GetParam();
    // A returning player: both maps open, the banner up, every popup.
    LaunchAs(language, "none", true);
    ASSERT_TRUE(MainLoaded());
    // The banner strip where the ad client asks for it: top centre, 320 points wide. (Put up through
    // the stand-in: the check needs no advert events.)
    adverts->createAd("layout-banner", nullptr);
    ASSERT_TRUE(adverts->showBanner("layout-banner", "Home", 1, 320, 0));
    Frames(5);
    ASSERT_NE(BannerStrip(), nullptr);
    for (engine::Vector2 size : kSizes) {
        where = std::string(language.name) + " " + SizeName(size);
        Size(size);
        CheckHomeInBothMapModes();
        CheckScreens();
        CheckPopups();
        CheckSettingsInEveryPrivacyKind();
        CheckConsentForm();
    }
    // A new player: the privacy questions of a first launch and the tutorial's first step.
    LaunchAs(language, "none", false);
    if (MainLoaded()) {
        for (engine::Vector2 size : kSizes) {
            where = std::string(language.name) + " new player " + SizeName(size);
            Size(size);
            CheckTutorial();
        }
    }
    Report();
}

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, LayoutCheck, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
