#pragma once
// The one place that says which kind of puzzle a number names.
class PuzzleNumbers {
public:
    static constexpr int WordOfTheDay = -999;
    static constexpr int LastClassic = 5000;
    static constexpr int FirstBonus = 5001;

    // A classic map puzzle: 1..5000.
    static constexpr bool IsClassic(int number) { return number >= 1 && number <= LastClassic; }
    static constexpr bool IsBonus(int number) { return number >= FirstBonus; }
    static constexpr bool IsWordOfTheDay(int number) { return number == WordOfTheDay; }
};
