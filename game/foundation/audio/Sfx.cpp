/*
 * Plays sound effects by name through the effects player on the same object and adds a debug page
 * for trying them out. Volume arrives by two ways: the settings event subscribed to in Awake, and
 * a single read of the stored value a second after Start. Play checks the volume and then hands
 * the name to the player, at once or after a delay. The debug page calls the player directly.
 */
#include "foundation/audio/Sfx.h"

#include "engine/gui/Gui.h"

#include "foundation/Settings.h"

#include "engine/core/Debug.h"

// Built on the first call and shared afterwards. The debug page's selection is an index into this
// list, so its order decides which clip a cell stands for.
const std::vector<std::string>& Sfx::ClipNames() {
    static const std::vector<std::string> names = {
        "ButtonBack",
        "ButtonForward",
        "ClueImageZoomIn",
        "ClueImageZoomOut",
        "CoinRewardLong",
        "CoinRewardShort",
        "DailyRewardFanfare",
        "DailyRewardPop",
        "DailyRewardSwell",
        "DailyRewardSwellShort",
        "DailyRewardThud",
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
    Settings::onSfxVolumeChanged.Subscribe(this, [this](float volume) {
        // The subscription is made even when no player was found, hence the test on each change.
        if (player) player->SetVolume(volume);
    });
}

void Sfx::OnDestroy() {
    Singleton<Sfx>::OnDestroy();
}

void Sfx::Start() {
    Singleton<Sfx>::Start();
    StartCoroutine(StartCR());
}

engine::Routine Sfx::StartCR() {
    // Until then the source keeps the volume it was set up with.
    co_await engine::WaitForSeconds(1.0f);
    Settings* settings = Settings::Instance();
    // Without Settings the player simply keeps its set-up volume.
    if (player && settings) player->SetVolume(settings->sfxVolume());
}

void Sfx::Play(const std::string& name, float delay) {
    // The test looks at the volume and not at the mute flag, so a muted player still receives the
    // request. A missing player makes the call do nothing.
    if (!player || player->GetVolume() == 0) return;
    // A delay of 0 or less plays within this call, without a coroutine.
    if (delay > 0)
        StartCoroutine(PlayCR(name, delay));
    else
        player->Play(name);
}

// Holds its own copy of the name, since the caller's string may be gone by the time the wait ends.
engine::Routine Sfx::PlayCR(std::string name, float delay) {
    co_await engine::WaitForSeconds(delay);
    // Only the player is tested again, not the volume: an effect requested at volume 0.5 is still
    // handed over if the volume drops to 0 during the delay.
    if (player) player->Play(name);
}

// ---- Debug page: acts on the source directly; nothing is stored ----

void Sfx::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    // The row height is a twentieth of the page: 800 gives rows of 40.
    const float w = rect.width, h = rect.height * 0.05f;
    Gui::BeginArea(rect);
    if (player) {
        Gui::Label("Volume: " + std::to_string(player->GetVolume()) +
                       "   muted: " + (player->IsMuted() ? "yes" : "no"),
                   GuiOptions::Width(w));
        // The grid returns the chosen index, which is kept in the member so that the choice lasts
        // from one drawing of the page to the next.
        pageSelected = Gui::SelectionGrid(pageSelected, ClipNames(), 3, GuiOptions::Width(w));
        // The range check guards the list access below, so an index such as -1 plays nothing.
        if (Gui::Button("Play", GuiOptions::Size(w, h)) && pageSelected >= 0 &&
            pageSelected < static_cast<int>(ClipNames().size()))
            player->Play(ClipNames()[static_cast<std::size_t>(pageSelected)]);
        Gui::BeginHorizontal();
        if (Gui::Button("Mute", GuiOptions::Size(w / 2, h))) player->Mute();
        if (Gui::Button("Unmute", GuiOptions::Size(w / 2, h))) player->Unmute();
        Gui::EndHorizontal();
        player->DrawVolumeButtons(w, h);
    }
    Gui::EndArea();
}
