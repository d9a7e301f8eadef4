/*
 * Gathers what the advert permission depends on, the saved switch and the remote limit, then
 * launches the privacy flow a frame later. Start must have filled gameSaveData before canShow can
 * answer true; DisableAdsPermanently changes the same record, so its effect is seen at the next
 * canShow.
 */
#include "ads/Ads.h"

#include "foundation/config/RemoteConfig.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "foundation/text/Localisation.h"
#include "puzzle/Progress.h"
#include "puzzle/Tutorial.h"
#include "telemetry/PrivacyFlow.h"

#include "engine/core/Debug.h"

void Ads::Start() {
    Singleton<Ads>::Start();
    if (GameSave::InstanceExists())
        gameSaveData =
            GameSaveExtensions::PrepareObject<GameSaveData>(GameSave::Instance(), GameSaveKey, true);
    else
        engine::Debug::LogError("[Ads] No save store; adverts stay off");
    // The current config is passed as the fallback, and without the remote key it stays as it is,
    // with minPuzzles at 2.
    if (RemoteConfig::FirebaseContainsKey(RemoteKey))
        config = RemoteConfig::FirebaseGetObject<Config>(RemoteKey, config);
    StartCoroutine(StartPrivacyFlowCR());
}

engine::Routine Ads::StartPrivacyFlowCR() {
    co_await engine::NextFrame();
    // The language is set before OnStart so that the flow begins with it.
    if (PrivacyFlow* flow = PrivacyFlow::Instance()) flow->SetLanguage(Localisation::Language());
    // Not waited for: the flow runs on its own and the ad controller waits for HasDoneOnStart.
    PrivacyFlow::OnStart();
}

bool Ads::canShow() {
    if (!InstanceExists()) return false;
    const Ads* self = Instance();
    const Progress* progress = Progress::Find();
    // With minPuzzles at 2, one finished puzzle is refused and two pass. Missing progress counts
    // as not enough.
    if (!progress || progress->GetTotalNumCompletedPuzzles() < self->config.minPuzzles) return false;
    if (Tutorial::isOn) return false;
    return self->gameSaveData && !self->gameSaveData->disableAds;
}

void Ads::DisableAdsPermanently() {
    // The record can still be null before Start or without a save store; a new one makes the
    // switch hold in memory at once.
    if (!gameSaveData) gameSaveData = std::make_shared<GameSaveData>();
    gameSaveData->disableAds = true;
    GameSaveObjectExtensions::Save(gameSaveData.get(), true);
}
