/*
 * Draws the streak panel from the state the WOTD manager holds. Show turns the panel on and passes
 * the current day and the solved flag to Refresh, which fills the boxes it gets from Day. The
 * streak isn't kept here, so a change in it shows up only when Refresh runs again.
 */
#include "economy/UIWOTD.h"

#include "economy/UIWOTDDay.h"
#include "economy/WOTD.h"
#include "foundation/text/StringTable.h"
#include "ui/UIMain.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

void UIWOTD::Start() {
    BaseSceneComponent::Start();
    // The support desk's page on the word of the day.
    if (engine::Button* b = infoButton.Get()) b->onClick.Subscribe([this] { OnInfoButton(); });
}

UIWOTDDay* UIWOTD::Day(int day) const {
    switch (day) {
    case 1:
        return day1.Get();
    case 2:
        return day2.Get();
    case 3:
        return day3.Get();
    case 4:
        return day4.Get();
    case 5:
        return day5.Get();
    default:
        return nullptr;
    }
}

void UIWOTD::Show() {
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->gameObject()->SetActive(true);
    WOTD* wotd = WOTD::Find();
    // Without a manager the panel still draws, as day 1 and unsolved.
    Refresh(wotd ? wotd->GetCurrentDay() : 1, wotd && wotd->IsComplete());
}

void UIWOTD::Hide() {
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->gameObject()->SetActive(false);
}

void UIWOTD::Refresh(int d, bool done) {
    WOTD* wotd = WOTD::Find();
    std::string dayWord = StringTable::Get("day").value_or("");
    for (int i = 1; i <= WOTD::NumDays; ++i) {
        UIWOTDDay* box = Day(i);
        if (!box) continue;
        // The manager caps the streak day at NumDays, so the last box also stands for the days
        // after it and gets the plus: with five days, 4 is plain and 5 reads "5+".
        box->SetDayText(engine::Format("{0} {1}{2}", dayWord, i, i == WOTD::NumDays ? "+" : ""));
        int reward = wotd ? wotd->GetRewardForDay(i) : 0;
        // For d = 3, boxes 1 and 2 are faded with a tick, box 3 is bright, and boxes 4 and 5 are
        // faded with their tokens.
        if (i < d) {
            box->SetAlpha(0.25f);
            box->ShowTick(true);
            box->ShowReward(false);
        } else if (i == d) {
            box->SetAlpha(1.0f);
            box->ShowTick(done);
            box->ShowReward(!done);
            box->SetRewardText("+" + std::to_string(reward));
        } else {
            box->SetAlpha(0.25f);
            box->ShowTick(false);
            box->ShowReward(true);
            box->SetRewardText("+" + std::to_string(reward));
        }
    }
    if (engine::Text* t = messageText.Get()) t->gameObject()->SetActive(done);
}

void UIWOTD::OnInfoButton() {
    if (UIMain* main = UIMain::Find()) main->ShowSingleFAQ("32", "WOTD");
}

engine::Vector3 UIWOTD::GetRewardPosition(int day) const {
    UIWOTDDay* box = Day(day);
    // A day outside 1 to 5, or a box not set in the scene, gives the zero vector.
    return box ? box->GetRewardPosition() : engine::Vector3{};
}
