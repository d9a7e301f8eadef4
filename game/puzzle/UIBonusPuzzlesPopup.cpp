/*
 * Draws the bonus slots from the state BonusPuzzles keeps and turns button codes into actions on
 * it. Refresh redraws everything, while a coroutine started by Show rewrites just the timer slot's
 * countdown and price each second. A playable slot reports its puzzle number through InvokeAction.
 * Paying runs through a chain of callbacks: ConfirmUnlock hides the popup and asks, PayToUnlock
 * checks state, price and balance again, and Reopen brings the popup back. Since time passes
 * between those steps, nothing read before the question is relied on afterwards except the slot
 * index and the price shown.
 */
#include "puzzle/UIBonusPuzzlesPopup.h"

#include "economy/Currency.h"
#include "foundation/audio/Sfx.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/UIBonusPuzzleSlot.h"
#include "telemetry/Analytics.h"
#include "ui/PopupAssistant.h"
#include "ui/UIMain.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using State = BonusPuzzles::SlotState;

BonusPuzzles* Bonus() {
    return BonusPuzzles::Find();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
template <class C> void SetActive(const engine::Ref<C>& part, bool active) {
    if (C* c = part.Get()) c->gameObject()->SetActive(active);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}
// An unknown id gives an empty text.
std::string Text(const char* id) {
    return StringTable::Get(id).value_or(std::string());
}

void PlaySound(const char* name) {
    if (Sfx::InstanceExists()) Sfx::Instance()->Play(name);
}

// Parameters are cleared first so that none left from an earlier event go out with this one.
void LogClick(State state) {
    Analytics::ClearParams();
    Analytics::AddParam("popup.slot.click.state", BonusPuzzles::SlotStateName(state));
    Analytics::LogEvent(Analytics::EVENT::BonusPuzzles);
}

} // namespace

// ---- Set-up ----

void UIBonusPuzzlesPopup::Start() {
    UIPopup::Start();
    BonusPuzzles::OnTimerEndedEvent.Subscribe(this, [this] {
        // The timer can end while the popup is hidden; the views are then left alone.
        if (isActive()) Refresh();
    });
    SetActive(infoText, true);
}

void UIBonusPuzzlesPopup::OnDestroy() {
    UIPopup::OnDestroy();
}

void UIBonusPuzzlesPopup::Show() {
    newSlots.clear();
    if (BonusPuzzles* bonus = Bonus()) {
        bonus->UpdateSlots();
        // A slot is new at the first showing after it was filled, and never again.
        for (int slot = 0; slot < BonusPuzzles::NumSlots; ++slot)
            if (bonus->IsSlotNew(slot)) {
                // The flag in BonusPuzzles is cleared at once, but the index stays in newSlots, so
                // the label survives each Refresh of this showing and is gone at the next one.
                newSlots.push_back(slot);
                bonus->ClearNewSlot(slot);
            }
    }
    UIPopup::Show();
    // Leaves one countdown loop at most when Show is called again. The new loop starts after
    // UIPopup::Show because it ends at its first check if the popup isn't active.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountdownCR());
}

// ---- The view ----

void UIBonusPuzzlesPopup::Refresh() {
    for (int slot = 0; slot < BonusPuzzles::NumSlots; ++slot)
        RefreshSlot(slot);
    BonusPuzzles* bonus = Bonus();
    int found = bonus ? bonus->GetNumPuzzlesFound() : 0;
    int total = bonus ? bonus->GetNumBonusPuzzles() : 0;
    int completed = bonus ? bonus->GetNumPuzzlesCompleted() : 0;
    SetText(statsText, StringTable::Get("bonus_puzzles_stats", found, total, completed).value_or(""));
    // The hint shows while there are puzzles left to find: with 3 of 40 found it is on, with 40 of
    // 40 it is off, and without BonusPuzzles (0 of 0) it is off too.
    SetActive(infoText, found < total);
}

void UIBonusPuzzlesPopup::RefreshSlot(int slot) {
    UIBonusPuzzleSlot* view = slots[static_cast<std::size_t>(slot)].Get();
    BonusPuzzles* bonus = Bonus();
    if (!view) return;
    // Without BonusPuzzles the slot reads as Empty and returns below, which is why the code after
    // that branch can use bonus without a check.
    State state = bonus ? bonus->GetSlotState(slot) : State::Empty;
    engine::Button* button = view->button.Get();
    engine::Image* image = view->buttonImage.Get();
    if (state == State::Empty) {
        if (button) button->Interactable(false);
        if (image) image->color = emptySlotColor;
        SetText(view->phraseText, Text("slot_empty"));
        SetActive(view->topOverlay, false);
        SetActive(view->bottomOverlay, false);
        return;
    }
    int number = bonus->GetSlotBonusPuzzleNumber(slot);
    Puzzles* puzzles = Puzzles::Find();
    const PuzzlesAsset::Puzzle* puzzle = puzzles ? puzzles->FindBonusPuzzleWithNumber(number) : nullptr;
    if (button) button->Interactable(true);
    if (image) image->color = usedSlotColor;
    SetText(view->phraseText, puzzle ? puzzle->image : std::string());
    SetActive(view->topOverlay, true);
    SetActive(view->bottomOverlay, true);

    // A slot that is new but already playable or on the timer gets no label; the state test below
    // sees to that.
    bool isNew = std::find(newSlots.begin(), newSlots.end(), slot) != newSlots.end();
    SetActive(view->padlock, state == State::Open || state == State::Cost);
    SetActive(view->unlocked, state == State::PlayNow);
    SetActive(view->topClock, state == State::Timer);
    SetActive(view->timerText, state == State::Timer);
    SetActive(view->infoText, state == State::Continue);
    SetActive(view->newLabel, isNew && (state == State::Open || state == State::Cost));
    SetActive(view->lightning, state == State::Timer);
    SetActive(view->token, state == State::Timer || state == State::Cost);
    SetActive(view->bottomClock, state == State::Open);
    switch (state) {
    case State::PlayNow:
        SetText(view->actionText, Text("slot_playnow"));
        break;
    case State::Continue: {
        Progress* progress = Progress::Find();
        int words = puzzle ? puzzle->numWords : 0;
        // With 12 words and 5 of them correct the text gets 7 left of 12. Without Progress no word
        // counts as solved.
        int left = words - (progress ? progress->GetNumCorrectWords(number) : 0);
        SetText(view->infoText, StringTable::Get("slot_wordsremaining", left, words).value_or(""));
        SetText(view->actionText, Text("slot_continue"));
        break;
    }
    case State::Open:
        SetText(view->actionText, Text("slot_startunlock"));
        break;
    case State::Timer:
        SetText(view->timerText, TimerText(bonus->GetTimeRemaining().value_or(engine::TimeSpan())));
        SetText(view->tokenText, std::to_string(bonus->GetSlotCost(slot)));
        SetText(view->actionText, Text("slot_unlocknow"));
        break;
    case State::Cost:
        SetText(view->tokenText, std::to_string(bonus->GetSlotCost(slot)));
        SetText(view->actionText, Text("slot_unlocknow"));
        break;
    // Handled by the early return above; listed so that the switch names this state too.
    case State::Empty:
        break;
    }
}

std::string UIBonusPuzzlesPopup::CountdownText(engine::TimeSpan remaining) {
    // The timer may have run out before the state is updated, so a negative time counts as zero.
    if (remaining < engine::TimeSpan()) remaining = engine::TimeSpan();
    // Hours come from the total ticks, not from an hours component, so a span over a day isn't
    // cut: 25 h 1 min reads "25h 1m 0s".
    int hours = static_cast<int>(remaining.Ticks() / engine::TimeSpan::TicksPerHour);
    if (hours > 0) return engine::Format("{0}h {1}m {2}s", hours, remaining.Minutes(), remaining.Seconds());
    // By the minutes component: a whole minute left reads "1m 0s", not "0s".
    if (remaining.Minutes() > 0) return engine::Format("{0}m {1}s", remaining.Minutes(), remaining.Seconds());
    return engine::Format("{0}s", remaining.Seconds());
}

std::string UIBonusPuzzlesPopup::TimerText(engine::TimeSpan remaining) {
    std::string countdown = CountdownText(remaining);
    // Other languages show the bare countdown, which is also the fallback when the string is
    // missing.
    if (Localisation::IsLanguageEnglish() || Localisation::IsLanguageItalian())
        return StringTable::Get("unlocks_in_x", countdown).value_or(countdown);
    return countdown;
}

void UIBonusPuzzlesPopup::RefreshCountdown() {
    BonusPuzzles* bonus = Bonus();
    if (!bonus) return;
    std::optional<int> slot = bonus->GetTimerSlot();
    // Writes the two changing texts only. Overlays and icons depend on the state, and a change of
    // state is drawn by Refresh when the timer event arrives.
    if (!slot || bonus->GetSlotState(*slot) != State::Timer) return;
    UIBonusPuzzleSlot* view = slots[static_cast<std::size_t>(*slot)].Get();
    if (!view) return;
    SetText(view->timerText, TimerText(bonus->GetTimeRemaining().value_or(engine::TimeSpan())));
    SetText(view->tokenText, std::to_string(bonus->GetSlotCost(*slot)));
}

engine::Routine UIBonusPuzzlesPopup::CountdownCR() {
    // Updates at once and then after each second; the loop ends by itself once the popup is no
    // longer active, and the next Show starts a new one.
    while (isActive()) {
        RefreshCountdown();
        co_await engine::WaitForSeconds(1.0f);
    }
}

// ---- Buttons ----

void UIBonusPuzzlesPopup::OnButtonClick(int button) {
    if (button == CLOSE) {
        UIPopup::OnButtonClick(button);
        return;
    }
    if (button == INFO) {
        if (UIMain::InstanceExists()) UIMain::Instance()->ShowSingleFAQ(InfoFAQ, "Bonus Puzzles");
        return;
    }
    // Button 102 gives slot 2. Codes outside the slot range are dropped by the check below, before
    // they can index anything.
    int slot = button - FirstSlotButton;
    BonusPuzzles* bonus = Bonus();
    if (!bonus || slot < 0 || slot >= BonusPuzzles::NumSlots) return;
    // Read before acting, because OpenSlot may change it; LogClick must report the state the
    // player tapped.
    State state = bonus->GetSlotState(slot);
    switch (state) {
    case State::PlayNow:
    case State::Continue:
        InvokeAction(bonus->GetSlotBonusPuzzleNumber(slot));
        break;
    case State::Open:
        bonus->OpenSlot(slot);
        // Redraws right away so the slot shows its new state without waiting for another event.
        Refresh();
        PlaySound("ButtonForward");
        break;
    case State::Timer:
    case State::Cost:
        ConfirmUnlock(slot);
        PlaySound("ButtonForward");
        break;
    case State::Empty:
        break;
    }
    LogClick(state);
}

void UIBonusPuzzlesPopup::ConfirmUnlock(int slot) {
    // The answer comes later, when the popup may be gone, so the callbacks hold a reference they
    // can test instead of a bare pointer.
    engine::Ref<UIBonusPuzzlesPopup> self(this);
    Hide([self, slot] {
        BonusPuzzles* bonus = Bonus();
        if (!bonus) return;
        // Read once the popup is hidden, and passed on as the price the player agrees to.
        int price = bonus->GetSlotCost(slot);
        // The singular text takes no number: price 1 uses it, while price 3 puts 3 into the plural
        // one.
        std::string message = price < 2 ? Text("bonus_puzzle_spend1")
                                        : StringTable::Get("bonus_puzzle_spend", price).value_or("");
        PopupAssistant::ShowBasicPopup(message, false, 2, false, std::nullopt, std::nullopt,
                                       [self, slot, price](PopupAssistant::BasicPopupResult result) {
                                           UIBonusPuzzlesPopup* popup = self.Get();
                                           // Any other answer, or a popup that no longer exists,
                                           // leads back to the slots without spending.
                                           if (result == PopupAssistant::BasicPopupResult::Ok && popup)
                                               popup->PayToUnlock(slot, price);
                                           else
                                               Reopen();
                                       });
    });
}

void UIBonusPuzzlesPopup::PayToUnlock(int slot, int shownPrice) {
    BonusPuzzles* bonus = Bonus();
    Currency* currency = Currency::Find();
    if (!bonus || !currency) {
        engine::Debug::LogError("[UIBonusPuzzlesPopup] No bonus slots or currency: nothing unlocked");
        Reopen();
        return;
    }
    // The price by the state now: the countdown may have lowered it, or the other slot's timer ended
    // and left this one Open. It never rises above what the player agreed to.
    State state = bonus->GetSlotState(slot);
    int price = 0;
    if (state == State::Timer)
        price = bonus->GetSlotCost(slot);
    else if (state == State::Cost || state == State::Open)
        price = BonusPuzzles::TokenCost;
    else {
        // Playable by now, or empty: there is nothing left to pay for, so no tokens are taken.
        Reopen();
        return;
    }
    // Shown 4 and now 3 charges 3; shown 4 and now 5 still charges 4.
    price = std::min(price, shownPrice);
    // Spending the last token is allowed: 5 tokens at price 5 leave 0 and pass, 4 tokens would
    // leave -1 and stop here.
    if (currency->tokens() - price < 0) {
        PlaySound("NotEnoughCurrency");
        PopupAssistant::ShowNotEnoughCurrencyPopup(CurrencyType::Tokens, [] { Reopen(); });
        return;
    }
    Analytics::ClearParams();
    // Uses the state read before UnlockSlot, so a shortened timer is logged apart from a plain
    // unlock, and with the tokens actually charged.
    if (state == State::Timer) {
        Analytics::AddParam("popup.slot.spend", "speedup");
        Analytics::AddParam("popup.slot.speedup.tokens", std::to_string(price));
    } else {
        Analytics::AddParam("popup.slot.spend", "unlock");
    }
    Analytics::LogEvent(Analytics::EVENT::BonusPuzzles);
    // Tokens go only after the state and balance checks have passed, directly before the unlock
    // they pay for.
    currency->DecreaseBy(CurrencyType::Tokens, price);
    bonus->UnlockSlot(slot);
    Reopen();
}

// Static, so the callbacks can bring the popup back even when the instance that asked is gone.
void UIBonusPuzzlesPopup::Reopen() {
    PopupAssistant::ShowBonusPuzzlesPopup({});
}
