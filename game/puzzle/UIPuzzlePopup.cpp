/*
 * Turns the saved state of one puzzle into the popup's texts, buttons, price and picture. Show
 * gathers the facts afresh each time, picks the finished, started or new layout, and then lets a
 * video offer override the play button and cost. The price comes from TokenCostToPlay, which reads
 * the same facts. The picture arrives through a callback, possibly after the popup is on screen,
 * and hiding the popup drops the request.
 */
#include "puzzle/UIPuzzlePopup.h"

#include "ads/VideoAdsThrottle.h"
#include "economy/Economy.h"
#include "foundation/text/StringTable.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/SHPuzzles.h"

#include "engine/core/GameObject.h"
#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// What the popup needs to know of one puzzle.
struct Facts {
    bool boss = false;
    bool free = false;
    bool unlocked = false;
    bool completed = false;
    bool started = false;
    int words = 0;
    int solved = 0;
};

// Missing services leave the defaults in place. Without Progress nothing is filled in, so the
// puzzle counts as locked, new and not free. Split-word puzzles have no boss or free state here,
// so both flags stay false for them.
Facts FactsOf(int number, bool shardplay) {
    Facts f;
    Progress* progress = Progress::Find();
    if (!progress) return f;
    if (shardplay) {
        f.unlocked = progress->IsUnlockedPuzzleSH(number);
        f.completed = progress->IsCompletedPuzzleSH(number);
        f.started = progress->IsPartiallyCompletedPuzzleSH(number);
        if (SHPuzzles* sh = SHPuzzles::Find())
            if (const auto* puzzle = sh->GetPuzzleWithNumber(number))
                f.words = static_cast<int>(puzzle->words.size());
        f.solved = progress->GetNumCorrectWordsSH(number);
        return f;
    }
    Map* map = Map::Find();
    Economy* economy = Economy::Find();
    f.boss = map && map->IsPuzzleNumberABossPuzzle(number);
    f.free = economy && economy->IsFreePuzzle(number);
    f.unlocked = progress->IsUnlockedPuzzle(number);
    f.completed = progress->IsCompletedPuzzle(number);
    f.started = progress->IsPartiallyCompletedPuzzle(number);
    if (Puzzles* puzzles = Puzzles::Find())
        if (const auto* puzzle = puzzles->FindPuzzleWithNumber(number)) f.words = puzzle->numWords;
    f.solved = progress->GetNumCorrectWords(number);
    return f;
}

// An id the table can't resolve gives an empty label instead of failing.
std::string Text(const char* id, int count) {
    return StringTable::Get(id, count).value_or(std::string());
}
std::string Text(const char* id) {
    return StringTable::Get(id).value_or(std::string());
}

void SetActive(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

} // namespace

int UIPuzzlePopup::TokenCostToPlay(int number, bool shardplay) {
    Facts f = FactsOf(number, shardplay);
    // One true flag is enough to make the puzzle cost nothing; the economy is asked only when all
    // five are false. A price that can't be found also counts as 0.
    if (f.completed || f.started || f.unlocked || f.free || f.boss) return 0;
    if (shardplay) return Economy::GetPuzzleTokenCostSH(number).value_or(0);
    Economy* economy = Economy::Find();
    return economy ? economy->GetPuzzleTokenCost(number) : 0;
}

void UIPuzzlePopup::Show() {
    // Without a chapter and puzzle number the popup opens with its contents untouched.
    if (chapterNumber <= 0 || puzzleNumber <= 0) {
        UIPopup::Show();
        return;
    }
    Facts f = FactsOf(puzzleNumber, shardplay);
    if (engine::GameObject* view = viewButton.Get()) view->SetActive(!shardplay);
    if (engine::Image* banner = infoTextBannerImage.Get())
        banner->sprite = f.boss ? bannerSpriteBoss : bannerSpriteNormal;

    int price = 0;
    // Completion is tested before started, so a puzzle with both flags gets the view and replay
    // buttons, not resume.
    if (f.completed) {
        if (infoText) infoText->text = Text("x_words", f.words);
        SetActive(playButton.Get(), false);
        if (gridLayoutGroup) gridLayoutGroup->SetActive(true);
    } else {
        SetActive(playButton.Get(), true);
        if (gridLayoutGroup) gridLayoutGroup->SetActive(false);
        if (f.started) {
            // With 12 words and 11 solved, 1 is left and the singular text is used; with 9 solved,
            // the plural text gets 3.
            int left = f.words - f.solved;
            if (infoText)
                infoText->text = left == 1 ? Text("one_word_remaining") : Text("x_words_remaining", left);
            if (playButtonText) playButtonText->text = Text("resume");
        } else {
            if (infoText) infoText->text = Text("x_words", f.words);
            if (playButtonText) playButtonText->text = Text("play");
            // Only a new puzzle asks for a price. The finished and started branches leave it at 0,
            // which hides the token below.
            price = TokenCostToPlay(puzzleNumber, shardplay);
            if (price > 0) {
                if (tokenText) tokenText->text = std::to_string(price);
                if (costText)
                    costText->text = price == 1 ? Text("one_token_to_play") : Text("x_tokens_to_play", price);
            }
        }
    }
    // a free puzzle says so where the price would be
    bool freeToOpen = price == 0 && f.free && !f.boss && !f.started && !f.completed;
    if (freeToOpen && costText) costText->text = Text("free");
    SetActive(tokenImage.Get(), price > 0);
    // The same label carries either the price or the word for free, so it is shown for both and
    // hidden otherwise.
    SetActive(costText.Get(), price > 0 || freeToOpen);

    VideoAdsThrottle* throttle = VideoAdsThrottle::Find();
    bool video = !shardplay && throttle && throttle->CanWatchVideoToPlayPuzzle(puzzleNumber);
    SetActive(videoButton.Get(), video);
    // This must come after the layout above, which would otherwise switch the play button and cost
    // back on.
    if (video) {
        SetActive(costText.Get(), false);
        SetActive(playButton.Get(), false);
    }

    // Cleared first so that the previous puzzle's picture doesn't show while the new one loads.
    if (clueImage) clueImage->texture = nullptr;
    if (Puzzles* puzzles = Puzzles::Find()) {
        // The callback may run after the popup is gone, so it holds a reference and checks it
        // before touching the image.
        engine::Ref<UIPuzzlePopup> self(this);
        picture_.Request(*puzzles, puzzleNumber, [self](int, std::shared_ptr<engine::Texture> texture) {
            if (UIPuzzlePopup* popup = self.Get())
                if (popup->clueImage) popup->clueImage->texture = std::move(texture);
        });
    }
    UIPopup::Show();
}

void UIPuzzlePopup::OnHide() {
    UIPopup::OnHide();
    // A picture still loading would land on the next puzzle's popup.
    picture_.Forget();
}
