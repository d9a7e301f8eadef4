#pragma once
// Now and then offers a player stuck in a split-word chapter (classic map finished, too few tokens for
// the chapter's cheapest locked puzzle) to unlock that puzzle for a rewarded video. English only. The
// puzzle offered is kept with the offer: it is the one unlocked, and only while it is still locked.
#include "foundation/Singleton.h"
#include "foundation/save/GameConfigObject.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

#include <memory>

class SHOfferVideoToUnlock : public Singleton<SHOfferVideoToUnlock> {
public:
    static constexpr const char* GameSaveKey = "SHOfferVideoToUnlock";
    static constexpr const char* RemoteKey = "shoffervideotounlock2";
    static constexpr const char* VideoPlacement = "SHOfferVideoToUnlock";
    static constexpr const char* MessageId = "watch_video_to_unlock_puzzle";

    class Config : public GameConfigObject {
    public:
        bool enabled = true;
        int loopSeconds = 2;
        int intervalMinutes = 720;
        int minChapter = 15;
        int minTokens = 10;
        bool offerWhenSaleOn = true;
        template <class V> void Fields(V& v) {
            v("enabled", enabled);
            v("loopSeconds", loopSeconds);
            v("intervalMinutes", intervalMinutes);
            v("minChapter", minChapter);
            v("minTokens", minTokens);
            v("offerWhenSaleOn", offerWhenSaleOn);
        }
    };

    class GameSaveData : public GameSaveObject {
    public:
        engine::DateTime whenLastOffered = engine::DateTime::MinValue(); // UTC
        template <class V> void Fields(V& v) { v("whenLastOffered", whenLastOffered); }
    };

    Config config;
    std::shared_ptr<GameSaveData> gameSaveData;
    // The candidate of the last pass, 0 for none, and its token cost.
    int puzzleNumber = 0;
    int puzzleCost = 0;

    // One pass's candidate and its tests, in order; true when the offer may be made now.
    void ChooseCandidate();
    bool CanOffer() const;
    // Shows the offer for the candidate (the loop does it when CanOffer holds).
    void Offer();
    bool WaitingForAnswer() const { return waitForPopup; }

    void Awake() override;
    void Start() override;

private:
    engine::Routine OfferLoopCR();
    void OnAnswer(bool accepted, int offered);
    static void Unlock(int offered);
    static void SetInput(bool on);

    bool waitForPopup = false;
};
