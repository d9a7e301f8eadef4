// Every screen and popup of "Main" in the five languages at the window sizes players get, with text
// measured as the front end draws it: each drawn text whole in its rect, no two controls that take taps on
// one spot of the same layer, and none of the screens' controls under the banner strip. A screen is one
// layer with the top bar over it; each popup, the consent form and the tutorial's panel is a layer of
// its own.
#include "BootFixture.h"
#include "game/support/TestAdverts.h"

#include "frontend/FontLibrary.h"
#include "frontend/TextBlock.h"
#include "frontend/TtfTextMeasurer.h"

#include "foundation/Settings.h"
#include "foundation/StartupHooks.h"
#include "online/CloudSettings.h"
#include "online/FacebookConnect.h"
#include "online/UIFacebookConnect.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIPuzzleCompletedPopup.h"
#include "puzzle/UIPuzzlePopup.h"
#include "puzzle/UITutorial.h"
#include "puzzle/UIWordGrid.h"
#include "puzzle/UIWordGridCell.h"
#include "telemetry/ConsentFormView.h"
#include "telemetry/PrivacyFlow.h"
#include "telemetry/PrivacyFlowPopup.h"
#include "ui/UIMenuBar.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContent.h"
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
#include <fstream>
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
    // What the consent SDK's file says at the next launch (nothing: it decides by the location).
    std::string consentSdkFile;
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
        TestAdverts::Reset();
        platform::ConsentService::Install(nullptr);
        platform::GeolocationService::Install(nullptr);
        platform::SocialService::Install(nullptr);
        platform::GameBackendService::Install(nullptr);
        platform::LocalConsentService::SetPresenter(nullptr);
        platform::LocalSocialService::SetPresenter(nullptr);
        StartupHooks::Reset();
        PrivacyFlow::ResetStatics();
        BootFixture::TearDown();
    }

    // A launch as the desktop game makes it: the player's place, the consent SDK that asks in Europe,
    // and pretend adverts that fill at once.
    void LaunchAs(const Language& language, const char* location, bool returning) {
        player.reset();
        // The ad client starts afresh with each launch, as it does with each run of the game.
        platform::NativeAdsService::Install(nullptr);
        adverts = nullptr;
        TestAdverts::Reset();
        engine::KeyValueStore::Instance()->DeleteAll();
        std::filesystem::remove_all(data.path);
        std::filesystem::create_directories(data.path);
        ExplainerAnswered();
        if (!consentSdkFile.empty()) std::ofstream(data.path / "consent-sdk.json") << consentSdkFile;
        store->SetString(Localisation::PreferredLanguageKey, language.name);
        // A returning player has done the tutorial and two puzzles: the next two are free to open.
        if (returning) {
            Stored("InternalAnalytics.3", R"({"launchCount": 3})");
            Stored("Progress.8", R"({"currentChapter": 1, "completedPuzzles": [1,2,8],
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
            if (auto* puzzle = dynamic_cast<UIPuzzlePopup*>(popup))
                CheckPuzzlePopup(puzzle);
            else if (auto* completed = dynamic_cast<UIPuzzleCompletedPopup*>(popup))
                CheckCompletedPopup(completed);
            else
                CheckPopup(popup);
    }

    // The puzzle popup as a map's button opens it: a finished puzzle (view and replay), a free one, one
    // that costs tokens, and a split-word puzzle.
    void CheckPuzzlePopup(UIPuzzlePopup* popup) {
        int priced = 0;
        for (int number = 1; number <= 40 && !priced; ++number)
            if (UIPuzzlePopup::TokenCostToPlay(number, false) > 0) priced = number;
        struct Opened {
            int puzzle;
            bool shardplay;
            const char* what;
        };
        for (Opened opened : {Opened{1, false, "finished"}, Opened{3, false, "free"},
                              Opened{priced, false, "priced"}, Opened{1, true, "split-word"}}) {
            if (opened.puzzle == 0) continue;
            UIPopup::activePopup.Reset();
            popup->SetAction([](int) {});
            popup->chapterNumber = 1;
            popup->puzzleNumber = opened.puzzle;
            popup->shardplay = opened.shardplay;
            popup->Show();
            Settle();
            Check(std::string("PuzzlePopup (") + opened.what + ")", {popup->gameObject()});
            popup->Hide();
            Settle();
        }
        UIPopup::activePopup.Reset();
    }

    // The completed popup of a split-word puzzle, which asks whether to double the rewards for a video:
    // at the question, and after "No, thanks" (the message line is back while collect waits).
    void CheckCompletedPopup(UIPuzzleCompletedPopup* popup) {
        UIPopup::activePopup.Reset();
        popup->SetAction([](int) {});
        popup->videoSettings.enabled = true;
        popup->videoSettings.coinChance = popup->videoSettings.tokenChance = 1.0f;
        popup->chapterNumber = 1;
        popup->puzzleNumber = 2;
        popup->shardplay = true;
        popup->coins = 40;
        popup->tokens = 2;
        popup->Show();
        engine::GameObject* question = popup->watchVideoSubGroup.Get();
        if (!FramesUntil([&] { return question && question->ActiveInHierarchy(); }, 300)) {
            faults.push_back(where + " PuzzleCompletedPopup: the video question never shows");
        } else {
            Frames(30);
            Check("PuzzleCompletedPopup (video question)", {popup->gameObject()});
            question->Find("No")->GetComponent<engine::Button>()->Click();
            FramesUntil([&] { return popup->mainButton->gameObject()->ActiveInHierarchy(); }, 300);
            Frames(20);
            engine::Text* info = popup->infoText.Get();
            if (!info->gameObject()->ActiveInHierarchy() || info->PlainText().empty())
                faults.push_back(where + " PuzzleCompletedPopup: the message line is blank after \"" +
                                 popup->watchVideoNoText->PlainText() + "\"");
            Check("PuzzleCompletedPopup (collect)", {popup->gameObject()});
        }
        popup->Hide();
        Settle();
        UIPopup::activePopup.Reset();
    }

    // The settings popup as this launch's player sees it; `privacy` names the privacy control the
    // player's location shows ("privacy options", "personalised adverts" or none).
    void CheckSettings(const std::string& variant, const char* privacy) {
        UISettingsPopup* settings = engine::FindObjectOfType<UISettingsPopup>(true);
        ASSERT_NE(settings, nullptr);
        UIPopup::activePopup.Reset();
        settings->Show();
        Settle();
        bool options = settings->privacyOptionsButton->gameObject()->ActiveInHierarchy();
        bool adverts = settings->targetedAdsToggle->gameObject()->ActiveInHierarchy();
        std::string expected = privacy ? privacy : "";
        if (options != (expected == "privacy options") || adverts != (expected == "personalised adverts"))
            faults.push_back(where + " SettingsPopup (" + variant + "): shows " +
                             (options   ? "the privacy options"
                              : adverts ? "the personalised-adverts switch"
                                        : "no privacy control") +
                             ", expected " + (privacy ? privacy : "none"));
        Check("SettingsPopup (" + variant + ")", {settings->gameObject()});
        // The version line sits above the card's inner line (popup_panel draws it 46 units above its bottom).
        constexpr float kCardInnerLine = 46.0f;
        auto* card = engine::RectTransform::Of(settings->content->gameObject());
        Rect cardRect = card->WorldRect(),
             info = engine::RectTransform::Of(settings->infoText->gameObject())->WorldRect();
        if (card->Height() > 0 &&
            (info.yMin() - cardRect.yMin()) * card->Height() / cardRect.height < kCardInnerLine)
            faults.push_back(where + " SettingsPopup (" + variant +
                             "): the version line lies on the card's border");
        settings->Hide();
        Settle();
        UIPopup::activePopup.Reset();
    }

    // Signs in from the settings popup as a player does, the local account's dialog answered, and closes
    // what follows (the settings and the signed-in message).
    void SignIn() {
        platform::LocalSocialService::SetPresenter(
            [](const std::string&, std::function<void(std::optional<std::string>)> answer) {
                answer(std::string("Robin"));
            });
        UISettingsPopup* settings = engine::FindObjectOfType<UISettingsPopup>(true);
        ASSERT_NE(settings, nullptr);
        UIPopup::activePopup.Reset();
        settings->Show();
        Settle();
        auto* connect = settings->facebookConnectUI->GetComponent<UIFacebookConnect>();
        ASSERT_NE(connect, nullptr);
        connect->button->Click();
        ASSERT_TRUE(
            FramesUntil([] { return FacebookConnect::state() == FacebookConnect::State::Connected; }));
        Frames(60);
        for (UIPopup* popup : engine::FindObjectsOfType<UIPopup>(false))
            if (popup->CanHide()) popup->Hide();
        Settle();
        UIPopup::activePopup.Reset();
    }

    // A returning player where the location shows a privacy control in the settings, signed out and
    // signed in.
    void CheckSettingsAt(const Language& language, const char* location, const char* privacy) {
        LaunchAs(language, location, true);
        ASSERT_TRUE(MainLoaded());
        for (bool signedIn : {false, true}) {
            if (signedIn) SignIn();
            for (engine::Vector2 size : kSizes) {
                where = std::string(language.name) + " " + location + " " + SizeName(size);
                Size(size);
                CheckSettings(signedIn ? "signed in" : "signed out", privacy);
            }
        }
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

    // The tutorial's first step in its puzzle: the speech bubble's text whole, and the bubble clear of
    // the squares of the word the step asks for.
    void CheckTutorial() {
        Tutorial* tutorial = Tutorial::Find();
        UITutorial* ui = tutorial ? tutorial->ui.Get() : nullptr;
        if (!Tutorial::isOn || !ui || !ui->visible()) {
            faults.push_back(where + " TutorialPanel: the tutorial's bubble is not shown");
            return;
        }
        for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>(false))
            if (canvas->gameObject()->Name() == "TutorialCanvas")
                Check("TutorialPanel", {canvas->gameObject()});
        Rect bubble = engine::RectTransform::Of(ui->gfx.Get())->WorldRect();
        int index = tutorial->GetWordIndexForCurrentStep(), squares = 0;
        for (UIWordGrid* grid : engine::FindObjectsOfType<UIWordGrid>(false))
            for (const UIWordGrid::GridWord& word : grid->gridWords)
                if (word.index == index)
                    for (const UIWordGridCell* cell : word.cells) {
                        if (!cell) continue;
                        ++squares;
                        if (Intersect(bubble, engine::RectTransform::Of(cell->gameObject())->WorldRect()))
                            faults.push_back(where + " TutorialPanel: the bubble covers " +
                                             Name(cell->gameObject()) + " of the step's word");
                    }
        if (squares == 0) faults.push_back(where + " TutorialPanel: the step's word is not on screen");
    }

    void Report() {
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
        CheckConsentForm();
    }
    // Where consent is asked (the settings offer its options) and in California (the settings offer
    // the personalised-adverts switch).
    CheckSettingsAt(language, "DE", "privacy options");
    CheckSettingsAt(language, "US-CA", "personalised adverts");
    // A new player where consent is asked but the consent SDK finds no European player: the game's
    // own question about personalised adverts, with its policy and terms links.
    consentSdkFile = R"({"debugGeography": "NotEEA"})";
    LaunchAs(language, "DE", false);
    consentSdkFile.clear();
    // A new player: the privacy questions of a first launch and the tutorial's first step in its
    // puzzle, once the bubble has slid in.
    LaunchAs(language, "none", false);
    if (MainLoaded()) {
        FramesUntil([] {
            Tutorial* tutorial = Tutorial::Find();
            return Tutorial::isOn && tutorial && tutorial->ui && tutorial->ui->visible();
        });
        Frames(60);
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
