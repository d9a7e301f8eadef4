/*
 * Builds one chapter's views from its map record, matches them to Progress and times its part of
 * the animation after a completion. LayoutCR clones the templates into the grid, and a frame later
 * FinishLayout fixes their places and subscribes to balance and reward events. Refresh repaints
 * the views and, for the current chapter, restarts the ring routine and may schedule a pulse.
 * AnimateProgress hands out all its delays in one go, while map word coins are paid by a routine
 * on another host, which doesn't need this chapter's views.
 */
#include "puzzle/UIMapChapter.h"

#include "ads/VideoAdsThrottle.h"
#include "economy/Currency.h"
#include "economy/DailyReward.h"
#include "economy/Economy.h"
#include "foundation/audio/Sfx.h"
#include "foundation/helpers/Routines.h"
#include "foundation/text/Localisation.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/UIMap.h"
#include "puzzle/UIMapButtonHighlight.h"
#include "puzzle/UIMapChapterNumber.h"
#include "puzzle/UIMapProgressBar.h"
#include "puzzle/UIMapPuzzleButton.h"
#include "ui/PopupAssistant.h"
#include "ui/UIPopup.h"
#include "ui/UIRewardSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

using Kind = UIMapPuzzleButton::AnimateProgressKind;

} // namespace

void UIMapChapter::RemapReferences(const engine::CloneMap& map) {
    UIMapScrollingListItem::RemapReferences(map);
    map.Remap(gridLayoutGroup);
}

// Both components are added only where missing, so an item that already carries them doesn't get a
// second one.
void UIMapChapter::Awake() {
    // Each chapter draws and takes touches on a canvas of its own.
    if (!gameObject()->GetComponent<engine::Canvas>()) gameObject()->AddComponent<engine::Canvas>();
    if (!gameObject()->GetComponent<engine::GraphicRaycaster>())
        gameObject()->AddComponent<engine::GraphicRaycaster>();
}

void UIMapChapter::OnDestroy() {
    if (!subscribed_) return;
}

// ---- Layout ----

void UIMapChapter::Init(const MapAsset::Chapter& chapterRecord, bool build) {
    chapter = chapterRecord;
    // The height comes from the record alone, so it is known before any view exists: 3 rows give 3
    // * 132 = 396.
    size = static_cast<float>(chapter.numRows) * RowHeight;
    if (build) {
        built_ = true;
        laidOut_ = false;
        // Unlike Build, this path doesn't call RefreshViews itself.
        layoutCR_ = StartCoroutine(LayoutCR());
    }
}

void UIMapChapter::Build() {
    // a routine can't run on a switched-off map: it is built when it shows again
    if (built_ || !gameObject()->ActiveInHierarchy()) return;
    built_ = true;
    laidOut_ = false;
    // FinishLayout switched the grid off; without this, buttons made by a second build wouldn't be
    // placed.
    if (engine::GridLayoutGroup* layout = gridLayoutGroup.Get()) layout->Enabled(true);
    layoutCR_ = StartCoroutine(LayoutCR());
    // Relies on LayoutCR having run up to its first co_await inside StartCoroutine, so that the
    // buttons, badge and bars already exist here.
    RefreshViews();
}

void UIMapChapter::Unbuild() {
    if (!built_) return;
    built_ = false;
    laidOut_ = false;
    // Stopped before the views go: otherwise a layout still waiting for its next frame would call
    // FinishLayout on an emptied chapter and mark it laid out.
    if (layoutCR_.IsRunning()) StopCoroutine(layoutCR_);
    layoutCR_ = {};
    for (const auto& button : mapPuzzleButtons)
        if (UIMapPuzzleButton* b = button.Get()) {
            // the rings belong to the map's pool
            b->ReturnHighlight();
            b->KillPulseTweener();
        }
    // The bars leave the badge for the chapter once laid out.
    for (const auto& bar : {barUpper, barLower})
        if (bar) engine::GameObject::Destroy(bar->gameObject());
    for (const auto& object : made_)
        if (object) engine::GameObject::Destroy(object.Get());
    made_.clear();
    placeholders_.clear();
    mapPuzzleButtons.clear();
    // With the table empty Find returns null, and with the references reset the refresh and
    // animation code skips the badge and bars.
    lut.clear();
    mapChapterNumber.Reset();
    barUpper.Reset();
    barLower.Reset();
}

engine::Routine UIMapChapter::LayoutCR() {
    // Without a grid the views become direct children of the chapter.
    engine::GameObject* grid = gridLayoutGroup ? gridLayoutGroup->gameObject() : gameObject();
    Map* map = Map::Find();
    const MapAsset::Chapter::Localisation* localisation =
        map ? map->GetLocalisationForChapterNumber(chapter.number) : nullptr;
    bool english = Localisation::IsLanguageEnglish();
    // Letters of another language than the player's (the English ones, where the map has none in the
    // player's) would spell nothing to them: a plain mark instead.
    bool own = localisation && (english || localisation->key == Puzzles::PlayedCatalogueLanguage());
    // The cells are read in the record's order, and that order is what places them: the grid sets
    // its children one after another. A positive code is the puzzle's number; the two special
    // codes are tested first.
    for (std::size_t i = 0; i < chapter.data.size(); ++i) {
        int code = chapter.data[i];
        if (code == MapAsset::BLANK) {
            if (mapBlankTemplate) {
                engine::GameObject* blank = engine::GameObject::Instantiate(mapBlankTemplate.Get(), grid);
                blank->SetActive(true);
                made_.emplace_back(blank);
            }
        } else if (code == MapAsset::CHAPTER_NUMBER) {
            if (!mapChapterNumberTemplate) continue;
            UIMapChapterNumber* badge = engine::GameObject::Instantiate(mapChapterNumberTemplate.Get(), grid);
            badge->gameObject()->SetActive(true);
            made_.emplace_back(badge->gameObject());
            badge->Init(chapter.number);
            mapChapterNumber = engine::Ref<UIMapChapterNumber>(badge);
            auto makeBar = [this, badge](float y) -> UIMapProgressBar* {
                if (!mapProgressBarTemplate) return nullptr;
                UIMapProgressBar* bar =
                    engine::GameObject::Instantiate(mapProgressBarTemplate.Get(), badge->gameObject());
                bar->gameObject()->SetActive(true);
                if (auto* t = engine::Transform::Of(bar->gameObject())) {
                    t->LocalPosition({0, y, 0});
                    // First among the badge's children, so that the bar draws under the badge's
                    // own parts until FinishLayout moves it.
                    t->SetAsFirstSibling();
                }
                return bar;
            };
            barUpper = engine::Ref<UIMapProgressBar>(makeBar(BarUpperY));
            // Chapter 1 has no chapter before it, so it gets no lower bar and barLower stays null.
            if (chapter.number > 1) barLower = engine::Ref<UIMapProgressBar>(makeBar(BarLowerY));
        } else if (code > 0) {
            if (!mapPuzzleButtonTemplate) continue;
            UIMapPuzzleButton* button = engine::GameObject::Instantiate(mapPuzzleButtonTemplate.Get(), grid);
            button->gameObject()->SetActive(true);
            made_.emplace_back(button->gameObject());
            // Stays 0 when the localisation has no character for this cell, because its list is
            // too short or the entry is 0. With no localisation at all, English shows a question
            // mark and other languages the plain mark.
            char16_t letter = 0;
            if (!localisation)
                letter = english ? u'?' : u'/';
            else if (i < localisation->chars.size() && localisation->chars[i] != 0)
                letter = own ? static_cast<char16_t>(localisation->chars[i]) : u'/';
            button->Init(chapter.number, code, letter);
            mapPuzzleButtons.emplace_back(button);
        } else {
            // An empty cell still needs a child, or the cells after it would move up by one place.
            // The placeholder lives only until the grid has been switched off.
            engine::GameObject* empty = engine::GameObject::Create("Empty", grid);
            empty->AddComponent<engine::RectTransform>();
            placeholders_.emplace_back(empty);
        }
    }
    // Should a puzzle number occur in two cells, the later button is the one Find returns.
    for (const auto& button : mapPuzzleButtons)
        if (button) lut[button->puzzleNumber] = button;

    co_await engine::NextFrame{};
    FinishLayout();
}

void UIMapChapter::OnEnable() {
    // The ring routine isn't restarted here; the next Refresh of the current chapter does that.
    highlightCR = {};
    // Switched off in the frame it was built: the layout's second step didn't come.
    if (built_ && !laidOut_ && !layoutCR_.IsRunning()) FinishLayout();
}

void UIMapChapter::FinishLayout() {
    laidOut_ = true;
    // The grid has placed the children; they keep their places from here on.
    if (engine::GridLayoutGroup* layout = gridLayoutGroup.Get()) {
        // Places the children now, because the grid is switched off on the next line and won't do
        // it later.
        layout->Rebuild();
        layout->Enabled(false);
    }
    // Only after the grid is off: with it still on, removing the placeholders would close the gaps
    // they hold open.
    for (auto& placeholder : placeholders_)
        if (placeholder) engine::GameObject::Destroy(placeholder.Get());
    placeholders_.clear();
    if (auto* rt = engine::RectTransform::Of(gameObject()))
        rt->SetSizeWithCurrentAnchors(engine::Axis::Vertical, size);
    // Being first, the badge draws under the buttons. With the grid off, the new order no longer
    // moves anything.
    if (UIMapChapterNumber* badge = mapChapterNumber.Get())
        if (auto* t = engine::Transform::Of(badge->gameObject())) t->SetAsFirstSibling();
    // The path runs behind the badge and every button: once the grid has placed the badge, its bars
    // leave it for the chapter, just before the grid, where they keep their place on screen but draw
    // under the whole grid.
    if (engine::GameObject* gridObject = gridLayoutGroup ? gridLayoutGroup->gameObject() : nullptr)
        for (UIMapProgressBar* bar : {barUpper.Get(), barLower.Get()})
            if (auto* t = bar ? engine::Transform::Of(bar->gameObject()) : nullptr) {
                t->SetParent(engine::Transform::Of(gameObject()), true);
                // Taking the grid's index pushes the grid up by one. With the grid at 2, the upper
                // bar goes to 2 and the grid to 3; then the lower bar goes to 3 and the grid to 4.
                t->SetSiblingIndex(gridObject->GetSiblingIndex());
            }
    // A chapter can be built many times, but the handlers are added once; a second set would
    // refresh twice for each event.
    if (subscribed_) return; // built again after letting go
    Currency::onBalanceChanged.Subscribe(
        this, [this](CurrencyType type, int from, int to) { OnBalanceChanged(type, from, to); });
    // The daily reward opened a puzzle for a stuck player.
    DailyReward::onPuzzleOpened.Subscribe(this, [this] {
        if (gameObject()->ActiveInHierarchy() && IsCurrentChapter()) Refresh();
    });
    subscribed_ = true;
}

// ---- Refresh ----

bool UIMapChapter::IsCurrentChapter() const {
    Progress* progress = Progress::Find();
    return progress && progress->GetCurrentChapter() == chapter.number;
}

void UIMapChapter::Refresh() {
    RefreshViews();
    Progress* progress = Progress::Find();
    if (!progress) return;
    int current = progress->GetCurrentChapter();
    if (chapter.number != current) return;
    // Stops the earlier loop so that two never flash the rings together. The count starts afresh,
    // so the next flash comes 10 seconds after this refresh.
    if (highlightCR.IsRunning()) StopCoroutine(highlightCR);
    highlightCR = StartCoroutine(HighlightCR());
    Map* map = Map::Find();
    // Pulses only for a player who is stuck: no unlocked puzzle left, but at least one that tokens
    // can open.
    if (progress->GetNumUnlockedPuzzles() == 0 && map &&
        map->GetNumTokenLockedPuzzlesForCurrentChapter() > 0) {
        UIMap* owner = UIMap::Find();
        auto allowed = [owner] { return !owner || !owner->PulseHeld(); };
        // Waits two seconds and until the map no longer holds pulses back; with no map found
        // nothing holds them. Chapter and visibility are asked again then, since both can change
        // during the wait.
        StartCoroutine(Toolbox::Routines::WaitForSecondsAndConditionThenDoAction(2.0f, allowed, [this] {
            if (gameObject()->ActiveInHierarchy() && IsCurrentChapter()) PulsePuzzle();
        }));
    }
}

void UIMapChapter::RefreshViews() {
    Progress* progress = Progress::Find();
    for (const auto& button : mapPuzzleButtons)
        if (button) button->Refresh();
    if (UIMapChapterNumber* badge = mapChapterNumber.Get()) badge->Refresh();
    // Without Progress the buttons and badge have been refreshed, but the bars keep their last
    // values.
    if (!progress) return;

    // The bars show the path up to the player. With chapter 12 current, chapter 11 has both bars
    // full and chapter 13 both empty; 12 has the lower one full and the upper one only once
    // everything but its boss is completed.
    int current = progress->GetCurrentChapter();
    auto set = [](const engine::Ref<UIMapProgressBar>& bar, bool full) {
        if (bar) bar->SetValue(full ? 1.0f : 0.0f);
    };
    if (!Localisation::IsLanguageEnglish() && chapter.number == 47) {
        if (barLower) barLower->gameObject()->SetActive(false);
    } else if (chapter.number == current) {
        set(barLower, true);
        set(barUpper, progress->IsCompletedChapterExceptBoss(chapter.number));
    } else {
        bool earlier = chapter.number < current;
        set(barLower, earlier);
        set(barUpper, earlier);
    }
}

engine::Routine UIMapChapter::HighlightCR() {
    co_await engine::WaitForSeconds(5.0f);
    for (;;) {
        // The first flash comes after 5 + 5 seconds, later ones every 5. An open popup costs one
        // turn only: the loop comes back to this wait and tries again.
        co_await engine::WaitForSeconds(5.0f);
        if (UIPopup::activePopup) continue;
        for (const auto& button : mapPuzzleButtons)
            if (button && button->highlight) button->highlight->Go();
    }
}

void UIMapChapter::PulsePuzzle() {
    Map* map = Map::Find();
    Economy* economy = Economy::Find();
    Currency* currency = Currency::Find();
    if (!map || !economy || !currency) return;
    int puzzle = map->GetCheapestTokenLockedPuzzleInCurrentChapter();
    // 0 means that no puzzle of the current chapter is locked behind tokens.
    if (puzzle == 0) return;
    int cost = economy->GetPuzzleTokenCost(puzzle);
    // The watch-a-video-to-play popup would add its tokens to those at hand.
    int tokens = currency->tokens() + (PopupAssistant::CanShowWatchVideoToPlayPopup() ? VideoTopUpTokens : 0);
    VideoAdsThrottle* videos = VideoAdsThrottle::Find();
    bool video = videos && videos->CanWatchVideoToPlayPuzzle(puzzle);
    // Pulses only if the player can act on it. At a cost of 8 with 4 tokens, the popup's 5 make 9
    // and the button pulses; without the popup it does so only if a video can open the puzzle.
    if (tokens >= cost || video)
        if (UIMapPuzzleButton* button = Find(puzzle)) button->Pulse();
}

void UIMapChapter::OnBalanceChanged(CurrencyType type, int from, int to) {
    // Only a rise in tokens matters, as it can make a locked puzzle affordable; spending them
    // causes no refresh here.
    if (type == CurrencyType::Tokens && from < to && gameObject()->ActiveInHierarchy() && IsCurrentChapter())
        Refresh();
}

UIMapPuzzleButton* UIMapChapter::Find(int puzzleNumber) const {
    // Null for a puzzle of another chapter, and for every puzzle while the chapter isn't built.
    auto it = lut.find(puzzleNumber);
    return it == lut.end() ? nullptr : it->second.Get();
}

// ---- Progress animation ----

void UIMapChapter::Sound(const char* name, float delay) {
    if (Sfx* sfx = Sfx::Find()) sfx->Play(name, delay);
}

// Nothing is awaited here: views and sounds get their delays counted from this call, and d carries
// the running time from stage to stage. Both the completed chapter and the newly opened one react,
// each in its own branch.
void UIMapChapter::AnimateProgress(const PuzzleCompleted& completed) {
    if (completed.puzzle == 0) return;
    if (!built_ && (completed.chapter == chapter.number || completed.chapterUnlocked == chapter.number)) {
        // Out of sight, but its animation is due: its views are made and placed at once, so that the
        // coins of a map word fly from their button.
        Build();
        if (engine::GridLayoutGroup* layout = gridLayoutGroup.Get()) layout->Rebuild();
    }
    Map* map = Map::Find();
    if (completed.chapter == chapter.number) {
        UIMapPuzzleButton* button = Find(completed.puzzle);
        if (completed.isBoss) {
            if (button) button->AnimateProgress(Kind::BossPuzzleCompleted, 1.0f);
            Sound("MapBossPuzzleCompleted", 1.0f);
            return;
        }
        if (button) button->AnimateProgress(Kind::StandardPuzzleCompleted, 1.0f);
        Sound("MapStdPuzzleCompleted", 1.0f);
        float d = 1.0f;
        // Word indices start at 0, so -1 stands for none, unlike puzzle and chapter numbers, where
        // 0 does.
        if (completed.word1 >= 0) {
            d = 2.5f;
            Sound("MapWordCompleteJingle", d);
            AnimateWord(completed.word1, d);
        }
        if (completed.word2 >= 0) {
            // Starts half a second after the first word's last letter, as AnimateWord has moved d
            // on. After a first word of three letters that is 2.5 + 0.15 + 0.5 = 3.15; with no
            // first word it is 1.5.
            d += 0.5f;
            Sound("MapWordCompleteJingle", d);
            AnimateWord(completed.word2, d);
        }
        if (completed.bossUnlocked > 0) {
            // With no finished word the stages start at 2.5 for the buttons, 5.5 for the badge,
            // 6.5 for the upper bar and 8.0 for the boss.
            d += 1.5f;
            for (std::size_t i = 0; i < mapPuzzleButtons.size(); ++i) {
                UIMapPuzzleButton* each = mapPuzzleButtons[i].Get();
                // The boss button is left out here, as it has its own animation at the end.
                if (!each || each->puzzleNumber == completed.bossUnlocked) continue;
                // Buttons start in scattered order: index 0 has scramble value 6 and waits 0.75
                // seconds more, index 1 has 12 and waits 1.5. The largest value, 15, adds 1.875,
                // so the last button starts before the badge's turn 3 seconds on.
                each->AnimateProgress(Kind::AllStandardPuzzlesCompleted,
                                      d + 0.125f * static_cast<float>(Scramble(static_cast<int>(i))));
            }
            Sound("MapAllStdPuzzlesCompleted", d);
            d += 3.0f;
            if (UIMapChapterNumber* badge = mapChapterNumber.Get())
                badge->AnimateProgress(UIMapChapterNumber::AnimateProgressKind::AllStandardPuzzlesCompleted,
                                       d);
            Sound("MapChapterNumber", d);
            d += 1.0f;
            if (UIMapProgressBar* bar = barUpper.Get()) bar->AnimateProgress(d);
            Sound("MapProgressBar", d);
            d += 1.5f;
            if (UIMapPuzzleButton* bossButton = Find(completed.bossUnlocked))
                bossButton->AnimateProgress(Kind::BossPuzzleUnlocked, d);
            Sound("MapBossPuzzlePlayable", d);
        }
    } else if (completed.chapterUnlocked == chapter.number) {
        // The path reaches this chapter from below: lower bar at 2.5, badge at 4.0, then the
        // buttons from 5.5 to at most 7.375.
        if (UIMapProgressBar* bar = barLower.Get()) bar->AnimateProgress(2.5f);
        Sound("MapProgressBar", 2.5f);
        if (UIMapChapterNumber* badge = mapChapterNumber.Get())
            badge->AnimateProgress(UIMapChapterNumber::AnimateProgressKind::ChapterBecomingPlayable, 4.0f);
        Sound("MapChapterNumber", 4.0f);
        // Without a map this is 0, which no button has as its number, so the boss button would
        // then turn with the rest.
        int bossPuzzle = map ? map->GetBossPuzzleNumberForChapterNumber(chapter.number) : 0;
        for (std::size_t i = 0; i < mapPuzzleButtons.size(); ++i) {
            UIMapPuzzleButton* each = mapPuzzleButtons[i].Get();
            if (!each || each->puzzleNumber == bossPuzzle) continue;
            each->AnimateProgress(Kind::AllStandardPuzzlesBecomingPlayable,
                                  5.5f + 0.125f * static_cast<float>(Scramble(static_cast<int>(i))));
        }
        Sound("MapAllStdPuzzlesPlayable", 5.5f);
    }
}

// Moves d on to the start of the word's last letter, so that the coins and the caller's next stage
// follow from there.
void UIMapChapter::AnimateWord(int wordIndex, float& d) {
    Map* map = Map::Find();
    const MapAsset::Chapter::Word* word = map ? map->GetWord(chapter.number, wordIndex) : nullptr;
    if (!word) return;
    UIMapPuzzleButton* last = nullptr;
    for (std::size_t i = 0; i < word->puzzles.size(); ++i) {
        // The gaps grow with the index: a word of four letters starts them at 0, 0.05, 0.15 and
        // 0.3 seconds after d.
        d += 0.05f * static_cast<float>(i);
        UIMapPuzzleButton* button = Find(word->puzzles[i]);
        if (button) button->AnimateProgress(Kind::WordCompleted, d);
        // Null if the last puzzle has no button here; the coins are then paid without flying.
        last = button;
    }
    const Economy* economy = Economy::Find();
    int reward = economy ? economy->GetMapWordReward() : 0;
    engine::Vector3 from;
    if (last)
        if (auto* t = engine::Transform::Of(last->gameObject())) from = t->Position();
    PayMapWord(reward, last ? &from : nullptr, d);
}

void UIMapChapter::PayMapWord(int reward, const engine::Vector3* from, float delay) {
    // The completion has held the coins as pending already; this pays them and takes them off.
    if (reward <= 0) return;
    // The position is passed by value: from points at a local of AnimateWord, which has returned
    // long before the coins are paid.
    Toolbox::Routines::surrogate()->StartCoroutine(
        PayMapWordCR(reward, from != nullptr, from ? *from : engine::Vector3{}, delay));
}

engine::Routine UIMapChapter::PayMapWordCR(int reward, bool fly, engine::Vector3 from, float delay) {
    co_await engine::WaitForSeconds(delay);
    Currency* currency = Currency::Find();
    // Without Currency nothing is paid and the pending amount stays untouched.
    if (!currency) co_return;
    // Credited and taken off the pending amount in the same frame, so the next save holds one or the
    // other, never both or neither.
    currency->IncreaseBy(CurrencyType::Coins, reward);
    currency->AddPending(Currency::PendingId::MapWord, CurrencyType::Coins, -reward);
    // The coins are credited by now, so a missing start point or spawner costs the player only the
    // show. The number of icons is capped at MaxIcons, while the full reward is passed along
    // beside it.
    if (!fly) co_return;
    if (UIRewardSpawner* spawner = UIRewardSpawner::Find())
        spawner->StartCoroutine(
            spawner->SpawnCoins(0.0f, from, std::min(reward, UIRewardSpawner::MaxIcons), reward));
}
