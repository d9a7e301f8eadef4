#pragma once
// The home screen's world: the flow's headless main scene (memory store, progress managers over a small
// map, the three screens, the facade) with the root UI, the popups a tap on a puzzle opens, and the
// plain chapter view as the home screen's map.
#include "game/flow/FlowFixture.h"

#include "economy/UINotEnoughCurrencyPopup.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIPuzzlePopup.h"
#include "ui/UIBasicPopup.h"
#include "ui/UIHomeChapterButtons.h"
#include "ui/UIMain.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <string>

class HomeFixture : public FlowFixture {
protected:
    UIMain* uiMain = nullptr;
    UIHomeChapterButtons* chapterView = nullptr;
    UIPuzzlePopup* puzzlePopup = nullptr;
    UIBasicPopup* basicPopup = nullptr;
    UINotEnoughCurrencyPopup* notEnoughPopup = nullptr;

    void SetUp() override {
        FlowFixture::SetUp();
        Tutorial::isOn = false;
    }
    void TearDown() override {
        Tutorial::isOn = false;
        FlowFixture::TearDown();
    }

    void MakePopups() override {
        basicPopup = MakeLaidOut<UIBasicPopup>("BasicPopup");
        popups->basicPopup = basicPopup;
        notEnoughPopup = MakeLaidOut<UINotEnoughCurrencyPopup>("NotEnoughCurrencyPopup");
        popups->notEnoughCurrencyPopup = notEnoughPopup;

        puzzlePopup = MakeLaidOut<UIPuzzlePopup>("PuzzlePopup");
        popups->puzzlePopup = puzzlePopup;
        engine::GameObject* content = puzzlePopup->gameObject()->Find("Body")->Find("Content");
        auto text = [&](const char* name, engine::GameObject* parent) {
            return MakeRect(name, parent)->gameObject()->AddComponent<engine::Text>();
        };
        auto* banner = MakeRect("Banner", content);
        puzzlePopup->infoTextBannerImage = banner->gameObject()->AddComponent<engine::Image>();
        puzzlePopup->infoText = text("Info", banner->gameObject());
        puzzlePopup->clueImage = MakeRect("Clue", content)->gameObject()->AddComponent<engine::RawImage>();
        auto* play = MakePanel("Play", content);
        puzzlePopup->playButton = play->gameObject()->AddComponent<engine::Button>();
        puzzlePopup->playButtonText = text("Label", play->gameObject());
        auto* token = MakePanel("Token", content);
        puzzlePopup->tokenImage = token->gameObject()->GetComponent<engine::Image>();
        puzzlePopup->tokenText = text("Price", token->gameObject());
        puzzlePopup->costText = text("Cost", content);
        puzzlePopup->videoButton = MakePanel("Video", content)->gameObject()->AddComponent<engine::Button>();
        auto* finished = MakeRect("Finished", content);
        puzzlePopup->gridLayoutGroup = finished->gameObject();
        puzzlePopup->viewButton = MakePanel("View", finished->gameObject())->gameObject();

        // The plain chapter view stands in for the map, under the home screen's body.
        engine::GameObject* body = home->gameObject()->Find("Body");
        chapterView = MakeRect("ChapterButtons", body)->gameObject()->AddComponent<UIHomeChapterButtons>();
        home->SetMaps(chapterView, nullptr);
        Manager<Tutorial>("Tutorial");
        uiMain = Manager<UIMain>("UIMain");
    }

    // Past the root UI's start-up wait: the first screen is on.
    void PastStartUp() { StepSeconds(0.7); }

    // Taps a puzzle button of the chapter view, as a finger would.
    void TapPuzzle(int puzzle) {
        engine::Button* button = chapterView->Find(puzzle);
        ASSERT_NE(button, nullptr) << "no button for puzzle " << puzzle;
        button->Click();
        Step();
    }

    // Answers the open popup and lets it fade out.
    void Answer(UIPopup* popup, int code) {
        popup->OnButtonClick(code);
        StepSeconds(0.3);
    }

    UIPopup* Active() const { return UIPopup::activePopup.Get(); }
};
