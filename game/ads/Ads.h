#pragma once
// Whether adverts may be shown to this player at all: not before a few finished puzzles, never during
// the tutorial, and never again once adverts were switched off for good (a support grant). It also
// starts the privacy flow's start flow, which the ad controller waits for.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameConfigObject.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/Routine.h"

#include <memory>

class Ads : public Singleton<Ads>, public IControlPanelDrawer {
public:
    static constexpr const char* GameSaveKey = "Ads";
    static constexpr const char* RemoteKey = "ads";
    // A key of the key-value store that only the debug page deletes.
    static constexpr const char* ConsentPrefsKey = "Ads.Consent";

    class Config : public GameConfigObject {
    public:
        int minPuzzles = 2; // finished classic puzzles before any advert
        template <class V> void Fields(V& v) { v("minPuzzles", minPuzzles); }
    };

    class GameSaveData : public GameSaveObject {
    public:
        bool disableAds = false;
        template <class V> void Fields(V& v) { v("disableAds", disableAds); }
    };

    Config config;
    // Null until the start step.
    std::shared_ptr<GameSaveData> gameSaveData;

    // Whether adverts may show at all (false without this manager, or before its start).
    static bool canShow();
    // Switches adverts off for good, saved at once.
    void DisableAdsPermanently();

    void Start() override;

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    // A fresh record in place of the saved one, saved.
    void Debug_Clear();

private:
    engine::Routine StartPrivacyFlowCR();
};
