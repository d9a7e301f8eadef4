#pragma once
// What a view keeps to show one clue picture: it remembers the last puzzle asked for, and an answer that
// arrives for an earlier one (the player moved on while it loaded) is dropped, so a slow picture never
// lands over the current one.
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Texture;
}
class Puzzles;

class PuzzleTextureSlot {
public:
    using Apply = std::function<void(int number, std::shared_ptr<engine::Texture> texture)>;

    // Asks `puzzles` for the picture; `apply` runs only if no later request was made meanwhile.
    void Request(Puzzles& puzzles, int number, Apply apply);
    // Drops any answer still to come (the view hides).
    void Forget() { ++*latest; }
    // The number last asked for (0 before any).
    int CurrentNumber() const { return currentNumber; }

private:
    // Shared with the callbacks in flight, so a slot destroyed before its answer is never touched.
    std::shared_ptr<std::uint64_t> latest = std::make_shared<std::uint64_t>(0);
    int currentNumber = 0;
};
