/*
 * Gives each request a rising ticket and passes a picture on only while its ticket is still the
 * newest.
 */
#include "puzzle/PuzzleTextureSlot.h"

#include "puzzle/Puzzles.h"

void PuzzleTextureSlot::Request(Puzzles& puzzles, int number, Apply apply) {
    std::uint64_t ticket = ++*latest;
    currentNumber = number;
    std::weak_ptr<std::uint64_t> watch = latest;
    // Ticket and number are set before this call because a cached picture may answer at once.
    puzzles.GetPuzzleTexture(number,
                             [watch, ticket, number, apply](std::shared_ptr<engine::Texture> texture) {
                                 std::shared_ptr<std::uint64_t> current = watch.lock();
                                 if (!current || *current != ticket) return;
                                 if (apply) apply(number, std::move(texture));
                             });
}
