/*
 * Turns a puzzle's progress, price and video offer into the sprite, texts, highlight ring and boss
 * glow of its button. Init must run first, since it stores the numbers and the boss flag that
 * Refresh and the animations rely on. Refresh sets the final look in one go, while AnimateProgress
 * shows an earlier look and moves to the new one after a delay. Rings are borrowed from the pool
 * on the map, and taps go out through an event shared by all buttons.
 */
#include "puzzle/UIMapPuzzleButton.h"

#include "ads/VideoAdsThrottle.h"
#include "economy/Economy.h"
#include "foundation/Sfx.h"
#include "foundation/StringTable.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/PuzzleLetter.h"
#include "puzzle/Puzzles.h"
#include "puzzle/UIMap.h"
#include "puzzle/UIMapBossGlow.h"
#include "puzzle/UIMapButtonHighlight.h"
#include "puzzle/UIMapTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void KillTweens(const void* target) {
    if (auto* tweens = engine::TweenService::Instance()) tweens->Kill(target);
}

} // namespace

// The glow template and the highlight ring are not remapped; Awake clears the ring reference.
void UIMapPuzzleButton::RemapReferences(const engine::CloneMap& map) {
    map.Remap(gfx);
    map.Remap(gfxRectTransform);
    map.Remap(button);
    map.Remap(image);
    map.Remap(tokenText);
    map.Remap(letterText);
    map.Remap(devText);
    map.Remap(mapBossGlow);
}

void UIMapPuzzleButton::Awake() {
    // A button starts without a ring; TakeHighlight would otherwise return early on a reference it
    // never borrowed.
    highlight.Reset();
    // The token lets OnDestroy remove exactly this subscription.
    if (engine::Button* b = button.Get()) clickToken_ = b->onClick.Subscribe([this] { OnButtonClick(); });
}

void UIMapPuzzleButton::OnDisable() {
    KillPulseTweener();
}

void UIMapPuzzleButton::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.Unsubscribe(clickToken_);
}

void UIMapPuzzleButton::Init(int chapter, int puzzle, char16_t letter) {
    chapterNumber = chapter;
    puzzleNumber = puzzle;
    // found by name by scripted play-throughs
    gameObject()->Name("Puzzle_" + std::to_string(puzzle));
    Map* map = Map::Find();
    Economy* economy = Economy::Find();
    // Without a Map no puzzle counts as a boss, and so no glow is made.
    boss = map && map->GetBossPuzzleNumberForChapterNumber(chapter) == puzzle;
    free = economy && economy->IsFreePuzzle(puzzle);
    if (engine::Text* t = tokenText.Get())
        t->text = std::to_string(economy ? economy->GetPuzzleTokenCost(puzzle) : 0);
    // A letter of 0 means the puzzle has none; the empty text then keeps ShowLetter from showing
    // it.
    std::string letterString = letter ? PuzzleLetterText(letter) : std::string();
    if (engine::Text* t = letterText.Get()) {
        t->text = letterString;
        t->gameObject()->SetActive(false);
    }
    if (gfx) gfxRectTransform = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(gfx.Get()));
    // The check for an existing glow keeps a repeated Init from adding a second one. It starts
    // hidden, and Refresh decides when it shows.
    if (boss && mapBossGlowTemplate && gfx && !mapBossGlow) {
        UIMapBossGlow* glow = engine::GameObject::Instantiate(mapBossGlowTemplate.Get(), gfx.Get());
        if (glow) {
            glow->gameObject()->SetActive(true);
            // The glow goes before gfx's other children, whereas the highlight ring is placed
            // after them.
            if (auto* t = engine::Transform::Of(glow->gameObject())) t->SetAsFirstSibling();
            glow->Hide();
            mapBossGlow = engine::Ref<UIMapBossGlow>(glow);
        }
    }
    if (engine::Text* t = devText.Get()) {
        // a developer's label: chapter-puzzle, picture, letter
        std::string picture;
        // A failed lookup only leaves the picture line empty; the rest of the label is still
        // built.
        if (Puzzles* puzzles = Puzzles::Find()) try {
                picture = puzzles->GetPuzzleWithNumber(puzzle).image;
            } catch (const std::exception&) {
            }
        t->text = std::to_string(chapter) + "-" + std::to_string(puzzle) + "\n" + picture + "\n" +
                  letterString + " ";
        t->gameObject()->SetActive(false);
    }
}

// ---- Look ----

void UIMapPuzzleButton::Refresh() {
    Progress* progress = Progress::Find();
    if (!progress) return;
    int current = progress->GetCurrentChapter();
    // Read afresh: a chapter reward's fixed price makes a free row cost tokens, and back.
    Economy* economy = Economy::Find();
    free = economy && economy->IsFreePuzzle(puzzleNumber);
    // Only the current chapter needs a state for each puzzle; any other chapter is wholly
    // completed or wholly locked.
    if (chapterNumber == current) {
        bool allStandardDone = progress->IsCompletedChapterExceptBoss(chapterNumber);
        bool letterShown = false;
        bool locked = false;
        bool freeToOpen = false;
        engine::Color letterColour = allStandardDone ? letterColour2 : letterColour1;
        // The order of these tests is the priority: completed, partly solved, unlocked, free, then
        // locked. A free puzzle that is already unlocked therefore looks open and does not say it
        // is free.
        if (progress->IsCompletedPuzzle(puzzleNumber)) {
            SetSprite(allStandardDone ? completedSprite2 : completedSprite);
            letterShown = true;
        } else if (progress->IsPartiallyCompletedPuzzle(puzzleNumber)) {
            SetSprite(boss ? partiallyCompletedBossSprite : partiallyCompletedSprite);
        } else if (progress->IsUnlockedPuzzle(puzzleNumber)) {
            SetSprite(boss ? bossSprite : openSprite);
        } else if (free && !boss) {
            SetSprite(openSprite);
            freeToOpen = true;
        } else {
            // A boss that is not yet unlocked gets its own sprite and no price, so only standard
            // puzzles count as locked here.
            SetSprite(boss ? bossSprite3 : lockedSprite);
            locked = !boss;
        }
        ShowLetter(letterShown, letterColour);
        // Locked puzzles of the current chapter stay tappable too, so their taps also reach the
        // event's listeners.
        Interactable(true);
        if (economy)
            if (engine::Text* t = tokenText.Get())
                t->text = std::to_string(economy->GetPuzzleTokenCost(puzzleNumber));
        // a free puzzle says so where a locked one shows its price
        if (engine::Text* t = tokenText.Get()) {
            // Must follow the cost written above, which would otherwise replace the word.
            if (freeToOpen) t->text = StringTable::Get("free").value_or("");
            t->color = freeToOpen ? letterColour2 : letterColour1;
        }
        ShowPrice(locked || freeToOpen);
        VideoAdsThrottle* videos = VideoAdsThrottle::Find();
        // Comes after the progress look because it overrides both sprite and price: a locked
        // puzzle with a video on offer shows the video sprite and no cost.
        if (videos && videos->CanWatchVideoToPlayPuzzle(puzzleNumber)) {
            SetSprite(videoSprite);
            ShowPrice(false);
        }
        // The ring marks puzzles that can be played right now. One that is merely free, or offered
        // for a video, gets none until it is unlocked.
        bool playable =
            !progress->IsCompletedPuzzle(puzzleNumber) &&
            (progress->IsUnlockedPuzzle(puzzleNumber) || progress->IsPartiallyCompletedPuzzle(puzzleNumber));
        if (playable)
            TakeHighlight();
        else
            ReturnHighlight();
        if (UIMapBossGlow* glow = mapBossGlow.Get()) {
            if (allStandardDone)
                glow->Show();
            else
                glow->Hide();
        }
    } else {
        // A completed chapter shows its letters and stays tappable; a later one is locked, without
        // price or taps.
        bool earlier = progress->IsCompletedChapter(chapterNumber);
        SetSprite(earlier ? (boss ? bossSprite2 : completedSprite2) : (boss ? bossSprite3 : lockedSprite2));
        Interactable(earlier);
        ShowPrice(false);
        ShowLetter(earlier, letterColour2);
        ReturnHighlight();
        if (UIMapBossGlow* glow = mapBossGlow.Get()) glow->Hide();
    }
    // A refresh shows the final look at once, whatever was animating.
    if (engine::Transform* t = GfxTransform()) {
        // The tweens are stopped before the scale is reset, as a running one would write its own
        // scale over it on a later frame.
        KillTweens(t);
        t->LocalScale({1, 1, 1});
    }
    if (engine::Image* i = image.Get()) i->color = engine::Color::White();
    KillPulseTweener();
}

const engine::Sprite& UIMapPuzzleButton::CurrentSprite() const {
    // The function returns a reference, so the fallback must outlive the call.
    static const engine::Sprite none;
    engine::Image* i = image.Get();
    return i ? i->sprite : none;
}

void UIMapPuzzleButton::SetSprite(const engine::Sprite& sprite) {
    if (engine::Image* i = image.Get()) i->sprite = sprite;
}

void UIMapPuzzleButton::ShowPrice(bool shown) {
    if (engine::Text* t = tokenText.Get()) t->gameObject()->SetActive(shown);
}

void UIMapPuzzleButton::ShowLetter(bool shown, engine::Color colour) {
    engine::Text* t = letterText.Get();
    if (!t) return;
    t->gameObject()->SetActive(shown && !t->text.empty());
    // Restores full opacity, since the completion animation starts the letter at alpha 0.
    colour.a = 1;
    t->color = colour;
}

void UIMapPuzzleButton::Interactable(bool value) {
    if (engine::Button* b = button.Get()) b->Interactable(value);
}

void UIMapPuzzleButton::TakeHighlight() {
    // Refresh may run many times while the puzzle stays playable; this keeps it from borrowing a
    // second ring.
    if (highlight) return;
    UIMap* map = UIMap::Find();
    UIMapButtonHighlightPool* pool = map ? map->mapButtonHighlightPool.Get() : nullptr;
    UIMapButtonHighlight* ring = pool ? pool->GetObject() : nullptr;
    // With no map, pool or ring the reference stays empty, so the next Refresh tries again.
    if (!ring) return;
    if (auto* t = engine::Transform::Of(ring->gameObject())) {
        t->SetParent(engine::Transform::Of(gfx.Get()), false);
        t->LocalPosition({0, 0, 0});
        t->SetAsLastSibling();
    }
    highlight = engine::Ref<UIMapButtonHighlight>(ring);
}

void UIMapPuzzleButton::ReturnHighlight() {
    UIMapButtonHighlight* ring = highlight.Get();
    // Cleared before the ring goes back, so a second call finds nothing and cannot return the same
    // ring twice.
    highlight.Reset();
    if (!ring) return;
    UIMap* map = UIMap::Find();
    if (UIMapButtonHighlightPool* pool = map ? map->mapButtonHighlightPool.Get() : nullptr)
        pool->ReturnObject(ring);
}

engine::Transform* UIMapPuzzleButton::GfxTransform() const {
    return gfx ? engine::Transform::Of(gfx.Get()) : nullptr;
}

engine::Transform* UIMapPuzzleButton::LetterTransform() const {
    return letterText ? engine::Transform::Of(letterText->gameObject()) : nullptr;
}

// ---- Taps and pulse ----

void UIMapPuzzleButton::OnButtonClick() {
    if (Sfx* sfx = Sfx::Find()) sfx->Play("ButtonForward");
    onButtonClick.Raise(chapterNumber, puzzleNumber);
}

void UIMapPuzzleButton::Pulse() {
    UIMapTweens::Pulse(image.Get(), pulseTweener);
}

void UIMapPuzzleButton::KillPulseTweener() {
    UIMapTweens::KillPulse(pulseTweener);
}

// ---- Animations ----

void UIMapPuzzleButton::AnimateProgress(AnimateProgressKind kind, float delay) {
    StartCoroutine(AnimateProgressCR(kind, delay));
}

engine::Routine UIMapPuzzleButton::AnimateProgressCR(AnimateProgressKind kind, float delay) {
    using Kind = AnimateProgressKind;
    // Each case first sets its starting look, if it has one, so that the button does not show the
    // result before the delay is over.
    switch (kind) {
    case Kind::StandardPuzzleCompleted:
        ShowPrice(false);
        ShowLetter(false, letterColour1);
        SetSprite(completedSprite);
        co_await engine::WaitForSeconds(delay);
        UIMapTweens::Pop(GfxTransform());
        // A puzzle without a letter only pops. Otherwise the letter is made visible at alpha 0 and
        // then faded in.
        if (engine::Text* t = letterText.Get(); t && !t->text.empty()) {
            t->gameObject()->SetActive(true);
            t->color.a = 0;
            engine::Tweens::Fade(t, 1.0f, 1.0f);
        }
        break;
    case Kind::AllStandardPuzzlesCompleted:
        // Goes from the first completed look to the second, the one Refresh uses once all standard
        // puzzles are done.
        SetSprite(completedSprite);
        if (engine::Text* t = letterText.Get()) t->color = letterColour1;
        co_await engine::WaitForSeconds(delay);
        UIMapTweens::Flip(GfxTransform());
        co_await engine::WaitForSeconds(UIMapTweens::FlipHalf);
        SetSprite(completedSprite2);
        if (engine::Text* t = letterText.Get()) t->color = letterColour2;
        break;
    case Kind::BossPuzzleUnlocked:
        SetSprite(bossSprite3);
        if (UIMapBossGlow* glow = mapBossGlow.Get()) glow->Hide();
        co_await engine::WaitForSeconds(delay);
        UIMapTweens::Flip(GfxTransform());
        co_await engine::WaitForSeconds(UIMapTweens::FlipHalf);
        SetSprite(bossSprite);
        // The glow returns together with the new sprite, matching what Refresh shows for an
        // unlocked boss.
        if (UIMapBossGlow* glow = mapBossGlow.Get()) glow->Show();
        break;
    case Kind::BossPuzzleCompleted:
        SetSprite(bossSprite2);
        co_await engine::WaitForSeconds(delay);
        UIMapTweens::Pop(GfxTransform());
        break;
    case Kind::AllStandardPuzzlesBecomingPlayable:
        SetSprite(lockedSprite2);
        ShowPrice(false);
        co_await engine::WaitForSeconds(delay);
        UIMapTweens::Flip(GfxTransform());
        co_await engine::WaitForSeconds(UIMapTweens::FlipHalf);
        // Progress is read after the waits, so the result reflects the state at the moment the
        // sprite changes. Without Progress the puzzle ends up locked with its price.
        if (Progress* progress = Progress::Find(); progress && progress->IsUnlockedPuzzle(puzzleNumber)) {
            SetSprite(openSprite);
            ShowPrice(false);
            ShowLetter(false, letterColour1);
            Interactable(true);
        } else {
            SetSprite(lockedSprite);
            ShowPrice(true);
        }
        break;
    case Kind::WordCompleted:
        co_await engine::WaitForSeconds(delay);
        // Two yoyo loops run out and back: the scale goes from 1 to 1.125 and returns in 2 × 0.15
        // = 0.3 s. The letter and the yellow tint follow the same timing, so the look ends as it
        // began.
        if (engine::Transform* t = GfxTransform())
            engine::Tweens::Scale(t, 1.125f, 0.15f).SetLoops(2, engine::LoopType::Yoyo);
        if (engine::Transform* t = LetterTransform())
            engine::Tweens::Scale(t, 1.125f, 0.15f).SetLoops(2, engine::LoopType::Yoyo);
        if (engine::Image* i = image.Get())
            engine::Tweens::ColorTo(i, {1, 1, 0.5f, 1}, 0.15f).SetLoops(2, engine::LoopType::Yoyo);
        break;
    }
}
