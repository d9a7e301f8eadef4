/*
 * Plays sound effects by name through the effects player on the same object and keeps that
 * player's volume in step with the settings. Awake finds the player and subscribes to volume
 * changes, and a coroutine begun in Start fetches the stored volume a second later. Requests go
 * straight to the player or wait out their delay in a coroutine of their own.
 */
#include "foundation/Sfx.h"

#include "foundation/Settings.h"

#include "engine/core/Debug.h"

const std::vector<std::string>& Sfx::ClipNames() {
    static const std::vector<std::string> names = {
        "ButtonBack",
        "ButtonForward",
        "ClueImageZoomIn",
        "ClueImageZoomOut",
        "CoinRewardLong",
        "CoinRewardShort",
        "DailyRewardSwell",
        "DoubleReward",
        "FoundStickerAward",
        "FoundStickerPop",
        "HintAdd",
        "HintBin",
        "MapAllStdPuzzlesCompleted",
        "MapAllStdPuzzlesPlayable",
        "MapBossPuzzleCompleted",
        "MapBossPuzzlePlayable",
        "MapChapterNumber",
        "MapProgressBar",
        "MapStdPuzzleCompleted",
        "MapWordCompleteJingle",
        "NotEnoughCurrency",
        "PuzzleCompleteJingle",
        "PuzzleCompletedPopup1",
        "PuzzleCompletedPopup2",
        "PuzzleCompletedPopup3",
        "PuzzleCompletedPopup4",
        "PuzzleIncorrectWord",
        "PuzzleKeyboard",
        "PuzzleWordCompleteJingle",
        "PuzzleWordSelect",
        "TokenRewardLong",
        "TokenRewardShort",
    };
    return names;
}

void Sfx::Awake() {
    Singleton<Sfx>::Awake();
    player = GetComponent<SfxPlayer>();
    if (!player) engine::Debug::LogError("[Sfx] No effects player on " + gameObject()->Name());
    // The handler captures this object, so the token is kept for OnDestroy to end the
    // subscription; a later volume change would otherwise call into a destroyed object.
    volumeToken = Settings::onSfxVolumeChanged.Subscribe([this](float volume) {
        if (player) player->SetVolume(volume);
    });
}

void Sfx::OnDestroy() {
    Singleton<Sfx>::OnDestroy();
    Settings::onSfxVolumeChanged.Unsubscribe(volumeToken);
}

void Sfx::Start() {
    Singleton<Sfx>::Start();
    StartCoroutine(StartCR());
}

engine::Routine Sfx::StartCR() {
    // Until then the source keeps the volume it was set up with.
    co_await engine::WaitForSeconds(1.0f);
    Settings* settings = Settings::Instance();
    // A change made during the wait has already arrived through the event, and this sets the same
    // value again.
    if (player && settings) player->SetVolume(settings->sfxVolume());
}

void Sfx::Play(const std::string& name, float delay) {
    // Volume 0 drops the request for good, delayed or not: turning the sound up during the delay
    // does not bring it back.
    if (!player || player->GetVolume() == 0) return;
    if (delay > 0)
        StartCoroutine(PlayCR(name, delay));
    else
        player->Play(name);
}

// The name is taken by value because the coroutine outlives the call, and a reference to the
// caller's string could dangle after the wait.
engine::Routine Sfx::PlayCR(std::string name, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (player) player->Play(name);
}
