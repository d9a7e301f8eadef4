/*
 * Runs a screen that promotes other apps, from loading its scene to handling taps. Load keeps the
 * configuration and loads the scene; Awake registers the instance, and Start reads the saved state
 * and runs LoadingRoutine, which fetches the catalogue, gathers icons and lays out one featured
 * app and a grid of tiles. That ends in onLoadSucceeded, or in FailLoad, which unloads the scene
 * and raises onLoadFailed. The static calls share instance, config and the two load flags, and
 * until isLoaded_ is set they treat the screen as absent. Icon versions and the last seen revision
 * are kept in a state file between runs.
 */
#include "online/MoreGames.h"

#include "devtools/CP.h"
#include "devtools/ControlPanel.h"
#include "foundation/helpers/Routines.h"
#include "online/MoreGamesSubGameElement.h"

#include "platform/crosspromo/ContentStore.h"
#include "platform/store/StoreService.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gui/Gui.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/KeyValueStore.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Display.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Ticks() {
    return "ticks=" + std::to_string(engine::DateTime::Now().Ticks());
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void SetActive(engine::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

constexpr const char* MarketPrefix = "market://details?id=";

} // namespace

// ---- Catalogue records ----

const std::string* MoreGames::Localisation::GetString(std::size_t index) const {
    // Null covers both a record without strings and an index past the end. The pointer returned
    // points into this record and lasts no longer than its strings do.
    if (!strings || index >= strings->size()) return nullptr;
    return &(*strings)[index];
}

// Fields present in the google block replace the general ones, and absent ones leave them alone.
// Localisations are replaced whole, not merged: a block with only "french" removes the general
// "english" texts, and LoadingRoutine then rejects the app if it is to be shown. A second call
// changes nothing, as the blocks are dropped at the end.
void MoreGames::Game::ApplyGoogleOverrides() {
    if (google) {
        const PlatformSpecific& g = *google;
        if (g.display) display = *g.display;
        if (g.alert) alert = *g.alert;
        if (g.supportedLanguages) supportedLanguages = *g.supportedLanguages;
        if (g.icon) icon = *g.icon;
        if (g.iconVersion) iconVersion = *g.iconVersion;
        if (g.displayedGameIds) displayedGameIds = *g.displayedGameIds;
        if (g.localisations) localisations = *g.localisations;
        if (g.revision) revision = *g.revision;
    }
    ios.reset();
    amazon.reset();
    google.reset();
}

std::string MoreGames::Game::Text(const std::string& lang, std::size_t index) const {
    auto it = localisations.find(lang);
    // The fallback is by language, not by string: a language that is listed but lacks this index
    // gives an empty text, not the English one.
    if (it == localisations.end()) it = localisations.find("english");
    if (it == localisations.end()) return {};
    const std::string* s = it->second.GetString(index);
    return s ? *s : std::string();
}

std::optional<std::string> MoreGames::Game::StorePage() const {
    std::string_view url(googleStoreUrl);
    // Only a market link is taken from the catalogue, and it is rebuilt from the prefix and an id
    // that passed IsPackageId. Any other url falls back to the bundle id, and if that fails too
    // there is no page.
    if (url.substr(0, std::char_traits<char>::length(MarketPrefix)) == MarketPrefix) {
        std::string id(url.substr(std::char_traits<char>::length(MarketPrefix)));
        if (platform::StoreService::IsPackageId(id)) return std::string(MarketPrefix) + id;
    }
    if (platform::StoreService::IsPackageId(googleBundleId))
        return std::string(MarketPrefix) + googleBundleId;
    return std::nullopt;
}

// ---- Static face ----

bool MoreGames::Load(const Config& settings) {
    // True means only that loading has begun; the outcome comes through the events. After a
    // failure both flags are false, so Load can be called again.
    if (isLoading || isLoaded_) return false;
    isLoading = true;
    // Must be set before the scene loads, because Start fails the load when it finds no
    // configuration.
    config = settings;
    Toolbox::Routines::surrogate()->StartCoroutine(
        Toolbox::Routines::LoadSceneAsyncIfNotLoaded(SceneName, true));
    return true;
}

// Clears the shared state only: no scene is unloaded and no event is raised.
void MoreGames::ResetStatics() {
    instance.Reset();
    isLoading = false;
    isLoaded_ = false;
    config.reset();
}

bool MoreGames::Show() {
    MoreGames* screen = instance.Get();
    if (!isLoaded_ || !screen || !screen->canvas || screen->canvas->ActiveSelf()) return false;
    screen->canvas->SetActive(true);
    engine::Debug::Log("[MoreGames] Shown");
    return true;
}

bool MoreGames::Close() {
    // IsVisible has checked the instance and its canvas, which the next line uses without testing.
    // Closing a hidden screen raises no onClose.
    if (!IsVisible()) return false;
    instance->canvas->SetActive(false);
    engine::Debug::Log("[MoreGames] Closed");
    onClose.Raise();
    return true;
}

bool MoreGames::IsVisible() {
    MoreGames* screen = instance.Get();
    return isLoaded_ && screen && screen->canvas && screen->canvas->ActiveSelf();
}

bool MoreGames::IsGameInstalled(const std::string& gameId) {
    MoreGames* screen = instance.Get();
    if (!isLoaded_ || !screen) return false;
    // Answers from the flag taken during loading, and only for apps that made it to the screen. An
    // app installed since then still counts as missing.
    const Game* game = screen->FindDisplayed(gameId);
    return game && game->isInstalled;
}

int MoreGames::GetNotificationCount() {
    MoreGames* screen = instance.Get();
    if (!isLoaded_ || !screen) return 0;
    // The catalogue's revision for this game less the one last acknowledged: 7 against a saved 5
    // gives 2. A saved revision ahead of the catalogue gives 0, not a negative count.
    return std::max(0, screen->thisGame.revision - screen->state.revision);
}

void MoreGames::ResetNotificationCount() {
    MoreGames* screen = instance.Get();
    if (!isLoaded_ || !screen || GetNotificationCount() <= 0) return;
    screen->state.revision = screen->thisGame.revision;
    screen->SaveLocalState();
}

int MoreGames::Columns(float width, float height) {
    // Landscape gets four columns. In portrait the shape decides: 1080 by 2340 is a ratio of about
    // 2.17 and gets two, 1080 by 1920 is about 1.78 and gets three. A zero width skips the
    // division.
    if (width > height) return 4;
    if (width > 0 && height / width > 1.8f) return 2;
    return 3;
}

int MoreGames::Rows(int displayedApps, int columns) {
    if (columns <= 0) return 1;
    // The featured app takes no tile, so this rounds (displayedApps - 1) / columns up. Eight apps
    // in three columns leave seven tiles: 6 / 3 + 1 = 3 rows. A featured app alone still counts as
    // one row.
    return (displayedApps - 2) / columns + 1;
}

// ---- The screen ----

void MoreGames::RemapReferences(const engine::CloneMap& map) {
    // A scene reference added to this class needs a line here too, or a clone keeps the target it
    // was copied with.
    map.Remap(canvas);
    map.Remap(background);
    map.Remap(grid);
    map.Remap(subGameTemplate);
    map.Remap(featuredImage);
    map.Remap(featuredButton);
    map.Remap(featuredTitle);
    map.Remap(infoText);
    map.Remap(extraText);
    map.Remap(scrollView);
    map.Remap(featuredPlayIcon);
    map.Remap(titleBarText);
    map.Remap(notch);
    map.Remap(closeButton);
}

void MoreGames::Awake() {
    // The instance is known from here on, well before the catalogue is in, which is why the static
    // calls test isLoaded_ as well.
    instance = engine::Ref<MoreGames>(this);
    SetActive(canvas.Get(), false);
    if (engine::Button* b = closeButton.Get()) b->onClick.Subscribe(this, [] { Close(); });
    if (engine::Button* b = featuredButton.Get()) b->onClick.Subscribe(this, [this] { OnFeaturedClick(); });
}

void MoreGames::OnDestroy() {
    // FailLoad may have let go of this instance already and another screen may have registered
    // since, so only this object's own registration is cleared.
    if (instance.Get() == this) instance.Reset();
}

void MoreGames::Start() {
    if (!config) {
        FailLoad("no configuration (the screen was not loaded through Load)");
        return;
    }
    // Language names are matched exactly against the catalogue's keys and supportedLanguages, so
    // those need to be in lower case as well.
    language = Lower(config->language);
    ReadLocalState();
    // The engine's UI input runs without an event-system object, so there is nothing to add here.
    StartCoroutine(LoadingRoutine());
}

// Joins the name as given; LoadingRoutine checks that it is a plain file name before calling this.
std::filesystem::path MoreGames::IconPath(const std::string& icon) const {
    return engine::Folders::PersistentDataPath() / IconFolder / icon;
}

void MoreGames::ReadLocalState() {
    const std::filesystem::path file = engine::Folders::PersistentDataPath() / StateFile;
    std::optional<std::string> text;
    engine::KeyValueStore* store = engine::KeyValueStore::Instance();
    if (store->HasKey(LegacyKey)) {
        text = store->GetString(LegacyKey);
        // Moves state from the old key into the file. The write happens later, so the text is
        // parsed from memory below and not read back from disk.
        engine::Files::WriteTextLater(file, *text);
        store->DeleteKey(LegacyKey);
    } else {
        text = engine::Files::ReadText(file, 64 * 1024);
    }
    if (!text) {
        state = PersistentData{};
        return;
    }
    // Parsed into a separate object, so that a failure halfway leaves nothing half read in state.
    PersistentData read;
    if (engine::JsonResult r = engine::Json::Read(*text, read); !r) {
        engine::Debug::LogWarning(std::string("[MoreGames] ") + StateFile +
                                  " is unreadable; starting afresh: " + r.message);
        state = PersistentData{};
        // Replaces the unreadable file, so the next start doesn't meet it again.
        SaveLocalState();
        return;
    }
    state = std::move(read);
}

void MoreGames::SaveLocalState() {
    engine::Files::WriteTextLater(engine::Folders::PersistentDataPath() / StateFile, engine::Json::Write(state));
}

// Callers must leave their routine straight after this, since the scene that holds this object is
// about to be unloaded. Flags and configuration are cleared before the event, so listeners see a
// screen that is no longer loading.
void MoreGames::FailLoad(const std::string& why) {
    engine::Debug::LogWarning("[MoreGames] The catalogue did not load: " + why);
    if (instance.Get() == this) instance.Reset();
    config.reset();
    isLoading = false;
    // Started on the shared routine runner, as a coroutine of this object would go away with the
    // scene it unloads.
    Toolbox::Routines::surrogate()->StartCoroutine(UnloadRoutine());
    onLoadFailed.Raise();
}

engine::Routine MoreGames::UnloadRoutine() {
    engine::AsyncOperationPtr unloading = engine::SceneManager::UnloadSceneAsync(SceneName);
    if (unloading) co_await unloading;
    // Comes after the scene is gone, when the textures only it used no longer count as in use.
    engine::Coroutine assets =
        Toolbox::Routines::surrogate()->StartCoroutine(Toolbox::Routines::UnloadUnusedAssets());
    co_await assets;
}

// The pointer leads into displayed, so it mustn't be kept across a change to that list.
const MoreGames::Game* MoreGames::FindDisplayed(const std::string& gameId) const {
    for (const Game& g : displayed)
        if (g.gameId == gameId) return &g;
    return nullptr;
}

engine::Routine MoreGames::LoadingRoutine() {
    platform::ContentStore* store = platform::ContentStore::Instance();
    if (!store) {
        FailLoad("no content store");
        co_return;
    }
    platform::ContentStore::Poll fetch = store->Fetch("moregames.json", Ticks(), MaxCatalogueBytes);
    std::optional<platform::ContentStore::Result> answer;
    // The poll answers nothing until the fetch has finished, so this looks once a frame.
    while (!(answer = fetch()))
        co_await engine::NextFrame();
    if (!answer->ok) {
        FailLoad("moregames.json: " + answer->error);
        co_return;
    }
    JsonObject catalogue;
    if (engine::JsonResult r = engine::Json::Read(answer->body, catalogue); !r) {
        FailLoad("moregames.json is unreadable: " + r.message);
        co_return;
    }
    // English is the fallback for the title below, so a catalogue without it is refused here.
    if (!catalogue.localisations.count("english")) {
        FailLoad("moregames.json has no \"english\" texts");
        co_return;
    }
    std::map<std::string, Game> games;
    for (Game& g : catalogue.games) {
        g.ApplyGoogleOverrides();
        // The record is copied into the map, so g.gameId can still be used in the message. A
        // repeated id fails the whole load, as neither entry could be preferred.
        if (!games.emplace(g.gameId, g).second) {
            FailLoad("moregames.json lists \"" + g.gameId + "\" twice");
            co_return;
        }
    }
    auto self = games.find(config->gameId);
    if (self == games.end()) {
        FailLoad("moregames.json has no entry for this game");
        co_return;
    }
    // Kept as a member because the notification count reads its revision long after this routine
    // ends.
    thisGame = self->second;
    if (thisGame.displayedGameIds.empty()) {
        FailLoad("this game's entry lists no apps to show");
        co_return;
    }
    std::vector<Game> candidates;
    for (const std::string& id : thisGame.displayedGameIds) {
        auto it = games.find(id);
        // Unknown ids and apps marked as not displayed are passed over quietly, while a shown app
        // without English texts fails the load.
        if (it == games.end() || !it->second.display) continue;
        if (!it->second.localisations.count("english")) {
            FailLoad("\"" + id + "\" has no \"english\" texts");
            co_return;
        }
        candidates.push_back(it->second);
    }
    if (candidates.empty()) {
        FailLoad("none of this game's apps can be shown");
        co_return;
    }

    for (Game& game : candidates) {
        // The name becomes part of a local path and of a request, so it is checked before either.
        // An app refused here gets no texture and is dropped below.
        if (!platform::ContentStore::IsPlainFileName(game.icon)) {
            engine::Debug::LogWarning("[MoreGames] \"" + game.gameId +
                                      "\" has an icon name that is not a plain file name");
        } else {
            PersistentData::GameData& cached = state.games[game.gameId];
            const int local = cached.iconVersion;
            const int remote = game.iconVersion;
            const std::filesystem::path file = IconPath(game.icon);
            if (ShouldLoadCached(local, remote)) {
                if (std::optional<std::vector<std::uint8_t>> bytes =
                        engine::Files::ReadBytes(file, MaxIconBytes))
                    game.iconTexture = engine::ImageCodec::Decode(*bytes);
                co_await engine::NextFrame();
            }
            // The last argument tells whether the cached file gave a picture, so a missing or
            // undecodable file can lead to a download even when the versions agree.
            if (ShouldDownload(local, remote, static_cast<bool>(game.iconTexture))) {
                platform::ContentStore::Poll icon = store->Fetch(game.icon, Ticks(), MaxIconBytes);
                std::optional<platform::ContentStore::Result> got;
                while (!(got = icon()))
                    co_await engine::NextFrame();
                if (got->ok) {
                    std::vector<std::uint8_t> bytes(got->body.begin(), got->body.end());
                    // Written in the background; should that fail (logged), the next start finds no
                    // icon to show and downloads it again.
                    engine::Files::WriteBytesLater(file, bytes);
                    // Changes memory only. It reaches the disk with SaveLocalState at the end, so
                    // a load that fails before then forgets it.
                    cached.iconVersion = remote;
                    // The waits around Decode spread the work, so that several icons aren't copied
                    // and decoded within one frame.
                    co_await engine::NextFrame();
                    game.iconTexture = engine::ImageCodec::Decode(bytes);
                    co_await engine::NextFrame();
                } else {
                    engine::Debug::LogWarning("[MoreGames] The icon of \"" + game.gameId +
                                              "\" did not load: " + got->error);
                }
            }
        }
        platform::StoreService* apps = platform::StoreService::Instance();
        // Without a store service the app counts as not installed, and a tap then leads to its
        // store page.
        game.isInstalled = apps && platform::StoreService::IsPackageId(game.googleBundleId) &&
                           apps->IsInstalled(game.googleBundleId);
        game.isCurrentLanguageSupported =
            std::find(game.supportedLanguages.begin(), game.supportedLanguages.end(), language) !=
            game.supportedLanguages.end();
    }
    displayed.clear();
    // One missing icon costs only that app its place; the load fails when no app is left.
    for (Game& g : candidates)
        if (g.iconTexture) displayed.push_back(std::move(g));
    if (displayed.empty()) {
        FailLoad("no app's icon loaded");
        co_return;
    }

    {
        const Localisation* texts = nullptr;
        if (auto it = catalogue.localisations.find(language); it != catalogue.localisations.end())
            texts = &it->second;
        else
            texts = &catalogue.localisations["english"];
        const std::string* title = texts->GetString(0);
        SetText(titleBarText, title ? *title : std::string());
    }
    // Apps in the player's language come first and the catalogue's order holds within each group.
    // If A lacks the language and B and C have it, the result is B, C, A, and B becomes the
    // featured app.
    std::stable_sort(displayed.begin(), displayed.end(), [](const Game& a, const Game& b) {
        return a.isCurrentLanguageSupported && !b.isCurrentLanguageSupported;
    });
    LayOut();

    SaveLocalState();
    // The flags change before the event, so a listener can call Show at once.
    isLoading = false;
    isLoaded_ = true;
    onLoadSucceeded.Raise();
}

// Needs displayed sorted and not empty, as its first entry is the featured app and the others
// become tiles.
void MoreGames::LayOut() {
    const Game& featured = displayed.front();
    if (engine::RawImage* image = featuredImage.Get()) image->texture = featured.iconTexture;
    std::string title = featured.Text(language, 0);
    SetText(featuredTitle, title);
    // The length is in bytes, so accented or non-Latin titles reach 40 with fewer characters.
    // Longer titles keep the size set in the scene.
    if (engine::Text* t = featuredTitle.Get(); t && title.size() < 40) t->fontSize = 70;
    SetText(infoText, featured.Text(language, 1));
    SetActive(featuredPlayIcon.Get(), featured.isInstalled);
    std::string extra = featured.Text(language, 2);
    if (engine::Text* t = extraText.Get()) {
        t->gameObject()->SetActive(!extra.empty());
        t->text = extra;
    }
    // The picture moves 200 to the left to make room for the extra text, or returns to the middle
    // without one; its height stays as it was.
    if (engine::RawImage* image = featuredImage.Get())
        if (auto* rt = image->gameObject()->GetComponent<engine::RectTransform>())
            rt->AnchoredPosition({extra.empty() ? 0.0f : -200.0f, rt->AnchoredPosition().y});

    tiles.clear();
    MoreGamesSubGameElement* tileTemplate = subGameTemplate.Get();
    engine::GridLayoutGroup* layout = grid.Get();
    if (tileTemplate && layout) {
        for (std::size_t i = 1; i < displayed.size(); ++i) {
            const Game& g = displayed[i];
            MoreGamesSubGameElement* tile =
                engine::GameObject::Instantiate(tileTemplate, layout->gameObject());
            tile->gameObject()->Name("Tile_" + g.gameId);
            tile->gameObject()->SetActive(true);
            tile->Init(g.gameId, g.iconTexture, g.Text(language, 0), g.isInstalled, g.alert);
            // Copied for the handler, which outlives this loop and mustn't depend on the record.
            std::string id = g.gameId;
            if (engine::Button* b = tile->button.Get())
                b->onClick.Subscribe(this, [this, id] { OnSubGameClick(id); });
            tiles.emplace_back(tile);
        }
        // The display's size stands in when the canvas has no rectangle or an empty one.
        engine::Vector2 size{engine::Display::Width(), engine::Display::Height()};
        if (auto* rt = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr) {
            engine::Rect r = rt->GetRect();
            if (r.width > 0 && r.height > 0) size = {r.width, r.height};
        }
        // Has to come before the content's height is set, which is computed from cellSize.
        if (auto* cell = tileTemplate->gameObject()->GetComponent<engine::RectTransform>()) {
            engine::Rect r = cell->GetRect();
            layout->cellSize = {r.width, r.height};
        }
        const int columns = Columns(size.x, size.y);
        layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = columns;
        layout->spacing.x = columns == 3 ? 0.0f : 100.0f;
        const int rows = Rows(static_cast<int>(displayed.size()), columns);
        // With three rows, cells 300 high and a spacing of 40, the content is 3 * 340 = 1020 high.
        // Its width is left alone.
        if (auto* content = layout->gameObject()->GetComponent<engine::RectTransform>())
            content->SizeDelta({content->SizeDelta().x, rows * (layout->cellSize.y + layout->spacing.y)});
        if (engine::ScrollRect* scroll = scrollView.Get()) scroll->vertical = rows > 2;
        // Hidden last, once the tiles are cloned and its rectangle has been read.
        tileTemplate->gameObject()->SetActive(false);
    }
    if (config->backgroundColor)
        if (engine::Image* b = background.Get()) b->color = *config->backgroundColor;
    engine::Rect safe = engine::Display::SafeArea();
    SetActive(notch.Get(), safe.y > 0 || config->showsStatusBar);
}

// ---- Taps ----

void MoreGames::OnFeaturedClick() {
    if (displayed.empty()) return;
    Tap(displayed.front(), true);
}

void MoreGames::OnSubGameClick(const std::string& gameId) {
    if (const Game* game = FindDisplayed(gameId)) Tap(*game, false);
}

void MoreGames::Tap(const Game& game, bool featured) {
    // The events below pass this copy of the id. They are raised whether or not the app launched
    // or a store page exists.
    std::string id = game.gameId;
    if (game.isInstalled) {
        if (platform::StoreService* apps = platform::StoreService::Instance()) {
            if (!apps->Launch(game.googleBundleId))
                engine::Debug::LogWarning("[MoreGames] No launch intent found for package: " +
                                          game.googleBundleId);
        }
    } else {
        StartCoroutine(StoreRoutine(id));
    }
    if (featured)
        onMainGameClick.Raise(id);
    else
        onSubGameClick.Raise(id);
}

// Takes the id by value, because the routine goes on over later frames, after the caller's string
// may have gone.
engine::Routine MoreGames::StoreRoutine(std::string gameId) {
    const Game* game = FindDisplayed(gameId);
    if (!game) co_return;
    // Page and query are worked out before the first wait, so the pointer into displayed isn't
    // used once other code has had a chance to run.
    std::optional<std::string> page = game->StorePage();
    const std::string query =
        "platform=google&gamefrom=" + platform::ContentStore::Encode(config ? config->gameId : "") +
        "&gameto=" + platform::ContentStore::Encode(gameId);
    co_await engine::NextFrame();
    if (!page) {
        engine::Debug::LogWarning("[MoreGames] \"" + gameId + "\" has no valid store page; nothing opened");
    } else if (platform::StoreService* store = platform::StoreService::Instance()) {
        store->OpenStorePage(*page);
    }
    if (platform::ContentStore* content = platform::ContentStore::Instance()) {
        // The tap is tracked even when no store page could be opened. The result is waited for but
        // not looked at.
        platform::ContentStore::Poll tracking = content->Track(query);
        while (!tracking())
            co_await engine::NextFrame();
    }
}

// ---- Debug ----

bool MoreGames::Debug_Show() {
    return Show();
}

void MoreGames::Debug_DeletePersistentData() {
    // The copy in memory is cleared too, or the next SaveLocalState would write the old state
    // back.
    if (MoreGames* screen = instance.Get()) screen->state = PersistentData{};
    engine::KeyValueStore::Instance()->DeleteKey(LegacyKey);
    engine::Files::Delete(engine::Folders::PersistentDataPath() / StateFile);
}

std::string MoreGames::Debug_NotificationCount() {
    return isLoaded_ ? std::to_string(GetNotificationCount()) : std::string("N/A");
}

void MoreGames::Draw(const engine::Rect& rect) {
    using engine::Gui;
    auto yes = [](bool b) { return std::string(b ? "True" : "False"); };
    Gui::BeginArea(rect);
    Gui::Label("Is loading: " + yes(IsLoading()), CP::LO(1.0f, 0.04f, rect));
    Gui::Label("Is loaded: " + yes(IsLoaded()), CP::LO(1.0f, 0.04f, rect));
    Gui::Label("Is visible: " + yes(IsVisible()), CP::LO(1.0f, 0.04f, rect));
    Gui::Label("Notification count: " + Debug_NotificationCount(), CP::LO(1.0f, 0.04f, rect));
    // Each button's condition is combined with the state found here, so a panel drawn disabled
    // stays disabled, and that state is restored at the end.
    bool was = Gui::Enabled();
    Gui::Enabled(was && (engine::KeyValueStore::Instance()->HasKey(LegacyKey) ||
                         engine::Files::Exists(engine::Folders::PersistentDataPath() / StateFile)));
    if (Gui::Button("Delete persistent data", CP::LO(1.0f, 0.04f, rect))) Debug_DeletePersistentData();
    Gui::Enabled(was && IsLoaded() && !IsVisible());
    if (Gui::Button("Show", CP::LO(1.0f, 0.04f, rect))) {
        if (ControlPanel* panel = ControlPanel::Instance()) panel->Hide();
        Show();
    }
    Gui::Enabled(was && IsLoaded() && GetNotificationCount() > 0);
    if (Gui::Button("Reset notification count", CP::LO(1.0f, 0.04f, rect))) ResetNotificationCount();
    Gui::Enabled(was);
    Gui::EndArea();
}
