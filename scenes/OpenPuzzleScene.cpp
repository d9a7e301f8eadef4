/*
 * Builds a small scene that goes straight to one puzzle. Register stores a builder with the puzzle
 * number; when the scene loads, Build makes the managers, then the canvas with its screens and
 * popups, and last a driver that holds the number and the puzzle view. CatalogueHas needs none of
 * this: it reads the catalogues itself, so it can be asked before the scene exists.
 */
#include "scenes/OpenPuzzleScene.h"

#include "scenes/Popups.h"
#include "scenes/PuzzleScreenLayout.h"
#include "scenes/RewardsLayout.h"
#include "scenes/SceneBuilding.h"
#include "scenes/Screens.h"

#include "economy/ChapterRewards.h"
#include "economy/Currency.h"
#include "economy/Economy.h"
#include "economy/WOTD.h"
#include "foundation/Settings.h"
#include "foundation/audio/Sfx.h"
#include "foundation/audio/SfxPlayer.h"
#include "foundation/save/GameSave.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "online/HSX.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIPuzzleScreen.h"
#include "telemetry/CrashReporting.h"
#include "ui/UIScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/EventSystem.h"

namespace {

// Opens the puzzle once the managers and the screen have started.
class OpenPuzzleDriver : public engine::Component {
public:
    int puzzleNumber = 1;
    engine::Ref<UIPuzzle> puzzle;

    // The puzzle screen's own flow records a finished puzzle and goes home.
    void Start() override { StartCoroutine(OpenCR(puzzleNumber)); }

private:
    engine::Routine OpenCR(int number) {
        // Start order among objects does not matter after this wait, as the others have had their
        // turn by the next frame.
        co_await engine::NextFrame{};
        UIPuzzle* screen = puzzle.Get();
        // Read after the wait, since the view may have gone in the meantime.
        if (!screen) co_return;
        // Only numbers up to 5000 are checked: an unknown 4999 is logged and nothing opens, while
        // an unknown 5001 goes on to SetPuzzle. The check is also skipped when there is no Puzzles
        // instance.
        if (Puzzles::Instance() && !Puzzles::Instance()->FindPuzzleWithNumber(number) && number <= 5000) {
            engine::Debug::LogError("[OpenPuzzle] The catalogue has no puzzle " + std::to_string(number));
            co_return;
        }
        // Filled before it is shown, so the screen does not appear without its puzzle.
        screen->SetPuzzle(number, false);
        if (auto* ui = screen->GetComponent<UIScreen>()) ui->Show(false);
    }
};

void Build(int puzzleNumber) {
    // Comes first because the asset name given to the string table below depends on the language.
    Localisation::Load();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->AddComponent<CrashReporting>();
    managers->AddComponent<GameSave>();
    engine::GameObject::Create("HSX", managers)->AddComponent<HSX>();
    auto* strings = engine::GameObject::Create("StringTable", managers)->AddComponent<StringTable>();
    strings->Init(Puzzles::CurrentLanguageAssetName());
    engine::GameObject::Create("Map", managers)->AddComponent<Map>();
    engine::GameObject::Create("Puzzles", managers)->AddComponent<Puzzles>();
    engine::GameObject::Create("Progress", managers)->AddComponent<Progress>();
    engine::GameObject::Create("Economy", managers)->AddComponent<Economy>();
    engine::GameObject::Create("Currency", managers)->AddComponent<Currency>();
    engine::GameObject::Create("ChapterRewards", managers)->AddComponent<ChapterRewards>();
    engine::GameObject::Create("WOTD", managers)->AddComponent<WOTD>();
    engine::GameObject::Create("Settings", managers)->AddComponent<Settings>();
    engine::GameObject* sfx = engine::GameObject::Create("Sfx", managers);
    sfx->AddComponent<engine::AudioSource>();
    sfx->AddComponent<SfxPlayer>();
    sfx->AddComponent<Sfx>();

    engine::GameObject* canvasObject = scenes::MakeCanvas("Canvas", 0);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    // Built before the other screens because BuildScreens needs the UIPuzzleScreen that sits on
    // the same object.
    UIPuzzle* puzzle = PuzzleScreenLayout::Build(canvasObject);
    BuildScreens(canvasObject, puzzle->GetComponent<UIPuzzleScreen>());
    BuildPopups(canvasObject);
    RewardsLayout::Build(canvasObject);
    auto* driver = engine::GameObject::Create("OpenPuzzle")->AddComponent<OpenPuzzleDriver>();
    driver->puzzleNumber = puzzleNumber;
    driver->puzzle = puzzle;
}

} // namespace

bool OpenPuzzleScene::CatalogueHas(int puzzleNumber) {
    Localisation::Load();
    // Both catalogues are searched and the first match ends the search; a number found in neither
    // gives false.
    for (const char* folder : {"", "Bonus"}) {
        auto catalogue = Puzzles::LoadCatalogue(folder, Puzzles::CurrentLanguageAssetName());
        for (const auto& puzzle : catalogue->puzzles)
            if (puzzle.number == puzzleNumber) return true;
    }
    return false;
}

void OpenPuzzleScene::Register(int puzzleNumber) {
    // The number is captured by value, as the builder runs long after this call has returned.
    engine::SceneManager::Register(Name, [puzzleNumber](engine::Scene&) { Build(puzzleNumber); });
}
