#pragma once
// The word of the day, in its least form until the feature lands: no word is ever offered, so it is never
// complete and has no picture.
#include "foundation/Singleton.h"

#include <string>

class WOTD : public Singleton<WOTD> {
public:
    // The word of the day plays as this puzzle number.
    static constexpr int PuzzleNumber = -999;

    bool IsComplete() const { return false; }
    // Day of the streak (1 until the word of the day is played) and its token rewards.
    int GetCurrentDay() const { return 1; }
    int GetRewardForToday() const { return 0; }
    int GetRewardForTomorrow() const { return 0; }
    // The letters of today's word (none while no word is offered).
    std::string GetLetters() const { return {}; }
    // The picture of today's word (0 when there is none).
    int GetImageNumber() const { return 0; }
};
