#pragma once
// The label's cross-promotion screen: one of the label's other apps featured at the top, more in a
// scrolling grid below. Its catalogue ("moregames.json") and the apps' icons come from the label's content
// store; icons are cached in the data folder by version. A tap launches an installed app or opens its store
// page after a click-tracking request. The screen also keeps a news count for the home screen's badge: the
// catalogue's revision for this game against the revision last seen ("moregames.json" in the data folder).
//
// The screen lives in a scene of its own ("MoreGames"), loaded additively by Load; nothing of it exists until
// the load has succeeded, and it stays loaded for the run. A failed load unloads the scene again; no
// message reaches the player.
//
// The catalogue is downloaded input: icon names must be plain file names (cached in a folder of their own),
// store pages open only as "market://details?id=" with a valid package id, tracking values are
// percent-encoded, sizes are capped, and a catalogue with two entries of one id, without an "english"
// localisation or without this game's displayed apps fails the load.
#include "devtools/IControlPanelDrawer.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class GridLayoutGroup;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;
class Texture;
} // namespace engine

class MoreGamesSubGameElement;

class MoreGames : public engine::Component, public IControlPanelDrawer {
public:
    static constexpr const char* SceneName = "MoreGames";
    static constexpr const char* LegacyKey = "MoreGames.PersistentData";
    static constexpr const char* StateFile = "moregames.json";
    static constexpr const char* IconFolder = "MoreGamesIcons";
    static constexpr std::size_t MaxCatalogueBytes = 256 * 1024;
    static constexpr std::size_t MaxIconBytes = 1024 * 1024;

    struct Config {
        bool createEventSystemIfRequired = true;
        bool live = false;
        std::string gameId;
        std::string language = "English";
        std::optional<engine::Color> backgroundColor;
        bool showsStatusBar = false;
    };

    struct Localisation {
        std::optional<std::vector<std::string>> strings;
        std::string title;
        std::string info;
        template <class V> void Fields(V& v) {
            v("strings", strings);
            v("title", title);
            v("info", info);
        }
        // The entry of `strings` at the index, or null.
        const std::string* GetString(std::size_t index) const;
    };

    struct PlatformSpecific {
        std::optional<bool> display;
        std::optional<bool> alert;
        std::optional<std::vector<std::string>> supportedLanguages;
        std::optional<std::string> icon;
        std::optional<int> iconVersion;
        std::optional<std::vector<std::string>> displayedGameIds;
        std::optional<std::map<std::string, Localisation>> localisations;
        std::optional<int> revision;
        template <class V> void Fields(V& v) {
            v("display", display);
            v("alert", alert);
            v("supportedLanguages", supportedLanguages);
            v("icon", icon);
            v("iconVersion", iconVersion);
            v("displayedGameIds", displayedGameIds);
            v("localisations", localisations);
            v("revision", revision);
        }
    };

    struct Game {
        std::string gameId;
        std::string iosScheme, iosStoreId;
        std::string amazonStoreUrl, amazonBundleId;
        std::string googleStoreUrl;
        std::string googleBundleId;
        bool display = true;
        bool alert = false;
        std::vector<std::string> supportedLanguages;
        std::string icon;
        int iconVersion = 0;
        std::vector<std::string> displayedGameIds;
        std::map<std::string, Localisation> localisations;
        std::optional<PlatformSpecific> ios, amazon, google;
        int revision = 0;
        template <class V> void Fields(V& v) {
            v("gameId", gameId);
            v("iosScheme", iosScheme);
            v("iosStoreId", iosStoreId);
            v("amazonStoreUrl", amazonStoreUrl);
            v("amazonBundleId", amazonBundleId);
            v("googleStoreUrl", googleStoreUrl);
            v("googleBundleId", googleBundleId);
            v("display", display);
            v("alert", alert);
            v("supportedLanguages", supportedLanguages);
            v("icon", icon);
            v("iconVersion", iconVersion);
            v("displayedGameIds", displayedGameIds);
            v("localisations", localisations);
            v("ios", ios);
            v("amazon", amazon);
            v("google", google);
            v("revision", revision);
        }

        // Not part of the catalogue.
        std::shared_ptr<engine::Texture> iconTexture;
        bool isInstalled = false;
        bool isCurrentLanguageSupported = false;

        // Replaces the members the Android store's record sets, and drops the three per-store records.
        void ApplyGoogleOverrides();
        // The text at the index of the app's localisation for `language`, else of "english"; empty when
        // neither has it.
        std::string Text(const std::string& language, std::size_t index) const;
        // The page a tap opens: "market://details?id=" with a valid package id, from the store address when
        // it is one, else from the package id; none when neither is valid.
        std::optional<std::string> StorePage() const;
    };

    struct JsonObject {
        std::map<std::string, Localisation> localisations;
        std::vector<Game> games;
        template <class V> void Fields(V& v) {
            v("localisations", localisations);
            v("games", games);
        }
    };

    struct PersistentData {
        struct GameData {
            int iconVersion = 0;
            template <class V> void Fields(V& v) { v("iconVersion", iconVersion); }
        };
        std::map<std::string, GameData> games;
        int revision = 0;
        template <class V> void Fields(V& v) {
            v("games", games);
            v("revision", revision);
        }
    };

    // ---- Set in the scene ----
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::GridLayoutGroup> grid;
    engine::Ref<MoreGamesSubGameElement> subGameTemplate;
    engine::Ref<engine::RawImage> featuredImage;
    engine::Ref<engine::Button> featuredButton;
    engine::Ref<engine::Text> featuredTitle;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> extraText;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::GameObject> featuredPlayIcon;
    engine::Ref<engine::Text> titleBarText;
    engine::Ref<engine::GameObject> notch;
    engine::Ref<engine::Button> closeButton;
    template <class V> void Fields(V& v) {
        v("canvas", canvas);
        v("background", background);
        v("grid", grid);
        v("subGameTemplate", subGameTemplate);
        v("featuredImage", featuredImage);
        v("featuredButton", featuredButton);
        v("featuredTitle", featuredTitle);
        v("infoText", infoText);
        v("extraText", extraText);
        v("scrollView", scrollView);
        v("featuredPlayIcon", featuredPlayIcon);
        v("titleBarText", titleBarText);
        v("notch", notch);
        v("closeButton", closeButton);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    // ---- The static face ----
    static inline engine::Event<> onLoadSucceeded;
    static inline engine::Event<> onLoadFailed;
    static inline engine::Event<const std::string&> onMainGameClick;
    static inline engine::Event<const std::string&> onSubGameClick;
    static inline engine::Event<> onClose;

    static bool Load(const Config& config);
    static bool Show();
    static bool Close();
    static bool IsVisible();
    static bool IsLoading() { return isLoading; }
    static bool IsLoaded() { return isLoaded_; }
    // The same as IsLoaded, for the screens that ask so.
    static bool isLoaded() { return isLoaded_; }
    static bool IsGameInstalled(const std::string& gameId);
    static int GetNotificationCount();
    static void ResetNotificationCount();
    static MoreGames* Instance() { return instance.Get(); }
    // Back to "not loaded" (tests; the screen's scene must be gone).
    static void ResetStatics();
    static const std::optional<Config>& CurrentConfig() { return config; }

    // The grid's columns for a canvas of this size: 4 when wider than high, 2 when height / width exceeds
    // 1.8, else 3; and the rows for this many displayed apps (the featured one included).
    static int Columns(float width, float height);
    static int Rows(int displayedApps, int columns);

    // The catalogue's apps in display order, after a successful load (the featured one first).
    const std::vector<Game>& DisplayedGames() const { return displayed; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init() override {}
    void Draw(const engine::Rect& rect) override;

    // Debug actions.
    static bool Debug_Show();
    static void Debug_DeletePersistentData();
    static std::string Debug_NotificationCount();

    // Tap on the featured app, and on a grid tile.
    void OnFeaturedClick();
    void OnSubGameClick(const std::string& gameId);

    // The icon cache's decision for one app: load the cached file first when the versions match; download
    // when the cached file is older, missing or didn't load.
    static bool ShouldLoadCached(int localVersion, int remoteVersion) {
        return localVersion == remoteVersion;
    }
    static bool ShouldDownload(int localVersion, int remoteVersion, bool haveTexture) {
        return localVersion < remoteVersion || !haveTexture;
    }

private:
    engine::Routine LoadingRoutine();
    engine::Routine StoreRoutine(std::string gameId);
    static engine::Routine UnloadRoutine();
    void Tap(const Game& game, bool featured);
    void FailLoad(const std::string& why);
    void ReadLocalState();
    void SaveLocalState();
    void LayOut();
    const Game* FindDisplayed(const std::string& gameId) const;
    std::filesystem::path IconPath(const std::string& icon) const;

    static inline engine::Ref<MoreGames> instance;
    static inline bool isLoading = false;
    static inline bool isLoaded_ = false;
    static inline std::optional<Config> config;

    std::string language;
    PersistentData state;
    Game thisGame;
    std::vector<Game> displayed;
    std::vector<engine::Ref<MoreGamesSubGameElement>> tiles;
};
