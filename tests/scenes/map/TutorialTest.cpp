#include "game/puzzle/ProgressWorld.h"
#include "game/support/TempAssets.h"

#include "foundation/Boot.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "puzzle/Puzzles.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UITutorial.h"
#include "scenes/TutorialLayout.h"
#include "telemetry/Analytics.h"
#include "ui/UIPopup.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace {

using Step = Tutorial::Step;

// The boot overlay, standing still: the tutorial only needs to see that it is there.
class StillBooting : public Boot {
public:
    void Awake() override { Singleton<Boot>::Awake(); }
    void Start() override {}
    void Update() override {}
};

struct TutorialWorld : ProgressWorld {
    Tutorial* tutorial = nullptr;
    UITutorial* panel = nullptr;
    engine::GameObject* boot = nullptr;
    engine::Event<> coinsButton, settingsButton;

    TutorialWorld() {
        Build();
        world->Add<StringTable>("StringTable")->Init("english");
        boot = engine::GameObject::Create("Boot");
        boot->AddComponent<StillBooting>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        tutorial = scenes::TutorialLayout::Build(canvas);
        panel = tutorial->ui.Get();
        Start();
        tutorial->ListenTo(coinsButton);
        tutorial->ListenTo(settingsButton);
        Analytics::ClearLoggedEvents();
    }
    // The tutorial lets go of the buttons' events as it goes, so the scene goes before them.
    ~TutorialWorld() { world.reset(); }
    void Seconds(float s) { world->Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    std::string PanelText() const { return panel->text->text; }
    // Selects and solves the taught word of each step in turn, checking the fill step it reaches.
    void TakeWords(std::initializer_list<Step> completeSteps) {
        for (Step complete : completeSteps) {
            tutorial->WordSelected();
            Seconds(0.6f);
            EXPECT_EQ(tutorial->step(), complete);
            tutorial->WordCompleted();
            Seconds(1.6f);
        }
    }
    std::vector<std::string> ReportedSteps() const {
        std::vector<std::string> steps;
        for (const auto& e : Analytics::LoggedEvents())
            if (auto it = e.parameters.find("tutorial"); it != e.parameters.end())
                steps.push_back(it->second);
        return steps;
    }
};

} // namespace

TEST(Tutorial, NamesTheWordOfEachStepPerLanguage) {
    // columns: English and any other language, German, French, Spanish, Italian
    struct Case {
        Step step;
        std::array<int, 5> words;
    };
    for (const Case& c :
         {Case{Step::SelectWord1, {5, 7, 4, 0, 5}}, Case{Step::CompleteWord1, {5, 7, 4, 0, 5}},
          Case{Step::SelectWord3, {9, 5, 5, 7, 2}}, Case{Step::CompleteWord4, {7, 11, 7, 4, 7}},
          Case{Step::CompleteWord5, {1, 10, 1, 3, 6}}, Case{Step::None, {-1, -1, -1, -1, -1}},
          Case{Step::CompletePuzzle, {-1, -1, -1, -1, -1}}, Case{Step::Map, {-1, -1, -1, -1, -1}}}) {
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(Tutorial::GetWordIndex(c.step, column), c.words[static_cast<std::size_t>(column)])
                << Tutorial::StepName(c.step) << " column " << column;
    }
    EXPECT_EQ(Tutorial::GetWordIndex(Step::SelectWord2, 7), 4); // an unknown column reads as English
}

TEST(Tutorial, BringsInEachHintAtItsStep) {
    TutorialWorld w;
    struct Case {
        int step;
        bool addShown, addFree, binShown, binFree;
    };
    for (const Case& c : {Case{1, false, false, false, false}, Case{4, false, false, false, false},
                          Case{5, false, false, true, true}, Case{6, false, false, true, true},
                          Case{7, true, true, false, false}, Case{8, true, true, false, false},
                          Case{9, true, true, true, true}, Case{10, true, true, true, true},
                          Case{11, true, false, true, false}, Case{12, false, false, false, false},
                          Case{0, false, false, false, false}}) {
        w.tutorial->currentStep = static_cast<Step>(c.step);
        SCOPED_TRACE(c.step);
        EXPECT_EQ(w.tutorial->AddIsShown(), c.addShown);
        EXPECT_EQ(w.tutorial->AddIsFree(), c.addFree);
        EXPECT_EQ(w.tutorial->BinIsShown(), c.binShown);
        EXPECT_EQ(w.tutorial->BinIsFree(), c.binFree);
    }
}

TEST(TutorialRun, ThePanelWaitsForAPopupOpenAtStart) {
    // The first launch's questions (the reminders' explainer) are popups under the panel's canvas: the
    // panel comes half a second after the last one has gone, not over it.
    TutorialWorld w;
    engine::GameObject* popup = engine::GameObject::Create("BasicPopup");
    UIPopup::activePopup = popup->AddComponent<UIPopup>();
    w.tutorial->Begin();
    engine::GameObject::Destroy(w.boot);
    w.Seconds(3);
    EXPECT_FALSE(w.panel->visible());
    UIPopup::activePopup.Reset();
    w.Seconds(0.4f);
    EXPECT_FALSE(w.panel->visible());
    w.Seconds(0.2f);
    EXPECT_TRUE(w.panel->visible());
}

TEST(TutorialRun, LeadsThroughTheWordsToTheMapAndEndsOnATap) {
    TutorialWorld w;
    w.tutorial->Begin();
    EXPECT_TRUE(Tutorial::isOn);
    EXPECT_EQ(w.tutorial->step(), Step::SelectWord1);
    // the panel waits for the boot overlay, then half a second
    w.Seconds(2);
    EXPECT_FALSE(w.panel->visible());
    engine::GameObject::Destroy(w.boot);
    w.Seconds(0.4f);
    EXPECT_FALSE(w.panel->visible());
    w.Seconds(0.2f);
    EXPECT_TRUE(w.panel->visible());
    EXPECT_EQ(w.PanelText(), StringTable::Get("tutorial_step_1"));

    // solving at a select step, or selecting at a complete step, changes nothing
    w.tutorial->WordCompleted();
    w.Seconds(2);
    EXPECT_EQ(w.tutorial->step(), Step::SelectWord1);
    w.tutorial->WordSelected();
    w.Seconds(0.6f);
    EXPECT_EQ(w.tutorial->step(), Step::CompleteWord1);
    EXPECT_EQ(w.PanelText(), StringTable::Get("tutorial_step_2"));
    w.tutorial->WordSelected();
    w.Seconds(1);
    EXPECT_EQ(w.tutorial->step(), Step::CompleteWord1);

    // the second word (index 4) was filled in by a crossing: its steps count as done
    w.progress->SetCorrectWord(Tutorial::PuzzleNumber, 4);
    w.tutorial->WordCompleted();
    w.Seconds(1.4f);
    EXPECT_EQ(w.tutorial->step(), Step::CompleteWord1);
    w.Seconds(0.2f);
    EXPECT_EQ(w.tutorial->step(), Step::SelectWord3);
    EXPECT_EQ(w.tutorial->GetWordIndexForCurrentStep(), 9);

    w.TakeWords({Step::CompleteWord3, Step::CompleteWord4, Step::CompleteWord5});
    // the rest of the puzzle is the player's own, without the panel
    EXPECT_EQ(w.tutorial->step(), Step::CompletePuzzle);
    EXPECT_FALSE(w.tutorial->GetTextForCurrentStep());
    EXPECT_FALSE(w.panel->visible());

    w.tutorial->HomeScreenShown();
    EXPECT_EQ(w.tutorial->step(), Step::Map);
    w.coinsButton.Raise(); // before the panel is up: not yet
    w.Seconds(0.5f);
    EXPECT_TRUE(Tutorial::isOn);
    w.Seconds(0.6f);
    EXPECT_TRUE(w.panel->visible());
    EXPECT_EQ(w.PanelText(), StringTable::Get("tutorial_step_11"));
    w.settingsButton.Raise();
    EXPECT_FALSE(Tutorial::isOn);
    EXPECT_EQ(w.tutorial->step(), Step::None);
    w.Seconds(0.6f);
    EXPECT_FALSE(w.panel->visible());
    w.coinsButton.Raise(); // let go of at the end
    EXPECT_EQ(w.ReportedSteps(),
              (std::vector<std::string>{"Begin", "SelectWord1", "CompleteWord1", "SelectWord3",
                                        "CompleteWord3", "SelectWord4", "CompleteWord4", "SelectWord5",
                                        "CompleteWord5", "CompletePuzzle", "Map", "End"}));
}

TEST(TutorialRun, APuzzleTapOnTheMapEndsIt) {
    TutorialWorld w;
    engine::GameObject::Destroy(w.boot);
    w.tutorial->Begin();
    w.Seconds(1);
    w.tutorial->HomeScreenShown();
    w.Seconds(1.1f);
    w.tutorial->PuzzleSelected();
    EXPECT_FALSE(Tutorial::isOn);
    EXPECT_EQ(w.tutorial->step(), Step::None);
    EXPECT_EQ(w.ReportedSteps().back(), "End");
}

TEST(TutorialTexts, EveryLanguageSpeaksEveryStep) {
    std::map<std::string, std::string> english;
    for (const char* language : {"english", "german", "french", "spanish", "italian"}) {
        SCOPED_TRACE(language);
        std::ifstream file(std::string(PICTOGRID_SOURCE_DIR) + "/assets/Resources/StringTable/" + language +
                           ".json");
        nlohmann::json table = nlohmann::json::parse(file);
        std::map<std::string, std::string> texts;
        for (std::size_t i = 0; i < table["ids"].size(); ++i)
            texts[table["ids"][i]] = table["strings"][i];
        for (int n = 1; n <= 11; ++n) {
            std::string id = "tutorial_step_" + std::to_string(n);
            ASSERT_TRUE(texts.count(id)) << id;
            EXPECT_FALSE(texts[id].empty());
            if (english.count(id)) {
                EXPECT_NE(texts[id], english[id]) << id << " is still in English";
            }
        }
        if (english.empty()) english = texts;
    }
}

TEST(TutorialRun, AWordFilledBeforeItsStepCameCountsAsDone) {
    TutorialWorld w;
    engine::GameObject::Destroy(w.boot);
    w.tutorial->Begin();
    w.Seconds(1);
    w.tutorial->WordSelected();
    // a quick player solves the first word within the half second before its fill step
    w.progress->SetCorrectWord(Tutorial::PuzzleNumber, 5);
    w.tutorial->WordCompleted();
    w.Seconds(0.6f);
    EXPECT_EQ(w.tutorial->step(), Step::CompleteWord1);
    w.Seconds(1.6f);
    EXPECT_EQ(w.tutorial->step(), Step::SelectWord2);
    EXPECT_TRUE(w.panel->visible());
}

namespace {

// An assets folder whose classic catalogues hold only puzzle 8, with this many words per language.
struct TutorialCatalogues : TempAssets {
    explicit TutorialCatalogues(const std::map<std::string, int>& wordsByLanguage) {
        for (const auto& [language, count] : wordsByLanguage) {
            nlohmann::json words = nlohmann::json::array();
            for (int i = 0; i < count; ++i)
                words.push_back({{"letters", "ABC"},
                                 {"extra", "X"},
                                 {"anagram", "CXAB"},
                                 {"start", ""},
                                 {"lettersLength", 3},
                                 {"extraLength", 1},
                                 {"anagramLength", 4},
                                 {"row", 2 * i},
                                 {"col", 0},
                                 {"orientation", 0},
                                 {"index", i},
                                 {"indices", nlohmann::json::array()}});
            nlohmann::json puzzle = {{"image", "picnic"},   {"number", 8}, {"width", 3},
                                     {"height", 2 * count}, {"minRow", 0}, {"maxRow", 2 * count - 2},
                                     {"minCol", 0},         {"maxCol", 2}, {"numWords", count},
                                     {"words", words}};
            Write("PuzzlesAsset", language, {{"puzzles", {puzzle}}});
            Write("PuzzlesAsset", "Bonus/" + language, {{"puzzles", nlohmann::json::array()}});
        }
    }
};

} // namespace

TEST(TutorialRun, TeachesTheWordsOfTheCatalogueInPlay) {
    // A German player whose catalogue is missing plays the English puzzle: the English column, so
    // step 7 asks for word 7 of its 10 words, not the German column's word 11.
    Localisation::Load(engine::SystemLanguage::German);
    {
        TutorialWorld w; // (the player sets up its folders first)
        TutorialCatalogues catalogues({{"english", 10}});
        auto* puzzles = w.world->Add<Puzzles>("Puzzles");
        puzzles->LoadCatalogues(Puzzles::CurrentLanguageAssetName());
        EXPECT_EQ(puzzles->CatalogueLanguage(), "english");
        w.tutorial->currentStep = Step::SelectWord4;
        EXPECT_EQ(w.tutorial->GetWordIndexForCurrentStep(), 7);
    }
    // A German puzzle 8 of 9 words has no word 11 or 10: those steps are passed over, no word is
    // taught (none dimmed) and the player finishes the puzzle.
    {
        TutorialWorld w;
        TutorialCatalogues catalogues({{"english", 10}, {"german", 9}});
        auto* puzzles = w.world->Add<Puzzles>("Puzzles");
        puzzles->LoadCatalogues(Puzzles::CurrentLanguageAssetName());
        EXPECT_EQ(puzzles->CatalogueLanguage(), "german");
        engine::GameObject::Destroy(w.boot);
        w.tutorial->Begin();
        w.Seconds(1);
        EXPECT_EQ(w.tutorial->GetWordIndexForCurrentStep(), 7);
        w.TakeWords({Step::CompleteWord1, Step::CompleteWord2, Step::CompleteWord3});
        EXPECT_EQ(w.tutorial->step(), Step::CompletePuzzle);
        w.tutorial->currentStep = Step::SelectWord4; // as a tester's step forward would put it
        EXPECT_EQ(w.tutorial->GetWordIndexForCurrentStep(), -1);
    }
    Localisation::Load(engine::SystemLanguage::English);
}
