#pragma once
// Every price and reward amount: hint prices, the token price and rewards of each puzzle, video rewards,
// map words and the come-back gift. Classic puzzles are priced per puzzle from the built-in economy
// table; split-word puzzles by formulas over three small built-in tables.
#include "foundation/Singleton.h"
#include "foundation/save/GameConfigObject.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/DateTime.h"
#include "engine/io/TextAsset.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Economy : public Singleton<Economy> {
public:
    static constexpr const char* GameSaveKey = "Economy.1";
    // Classic puzzle numbers the per-puzzle table may price.
    static constexpr int MaxClassicPuzzle = 5000;
    static constexpr double ComeBackDays = 7.0;

    // One row of the per-puzzle table.
    struct Puzzle {
        int number = 0;
        int tokenCost = 0;
        int tokenReward = 0;
        int coinReward = 0;

        template <class V> void Fields(V& v) {
            v("number", number);
            v("tokenCost", tokenCost);
            v("tokenReward", tokenReward);
            v("coinReward", coinReward);
        }
    };

    class GameConfigData : public GameConfigObject {
    public:
        int bin = 50;
        int add = 50;
        int wordCoinReward = 2;
        int videoCoinReward = 50;
        int videoTokenReward = 5;
        int videoExtraCoinReward = 100;
        int videoExtraTokenReward = 10;
        float videoExtraRewardChance = 0.25f;
        int notEnoughVideoFrequency = 3;
        int shareTokenReward = 10;
        int shareCoinReward = 100;
        int comeBackCoinReward = 250;
        int mapWordReward = 50;
        std::vector<Puzzle> puzzles;

        template <class V> void Fields(V& v) {
            v("bin", bin);
            v("add", add);
            v("wordCoinReward", wordCoinReward);
            v("videoCoinReward", videoCoinReward);
            v("videoTokenReward", videoTokenReward);
            v("videoExtraCoinReward", videoExtraCoinReward);
            v("videoExtraTokenReward", videoExtraTokenReward);
            v("videoExtraRewardChance", videoExtraRewardChance);
            v("notEnoughVideoFrequency", notEnoughVideoFrequency);
            v("shareTokenReward", shareTokenReward);
            v("shareCoinReward", shareCoinReward);
            v("comeBackCoinReward", comeBackCoinReward);
            v("mapWordReward", mapWordReward);
            v("puzzles", puzzles);
        }
    };

    class GameSaveData : public GameSaveObject {
    public:
        engine::DateTime launch; // the last start; 0 ticks before the first

        template <class V> void Fields(V& v) { v("launch", launch); }
    };

    static constexpr std::array<int, 30> baseCosts{1, 2,  0, 6, 3, 1, 3, 4, 5, 4, 2, 7, 1, 3, 4,
                                                   0, 10, 2, 5, 3, 9, 7, 1, 4, 5, 8, 6, 0, 9, 4};
    static constexpr std::array<int, 16> baseTokens{5, 6, 0, 7, 0, 0, 0, 0, 8, 0, 0, 9, 0, 0, 0, 10};
    static constexpr std::array<int, 16> baseCoins{50, 75, 50,  75,  100, 75, 50, 50,
                                                   75, 50, 100, 100, 75,  50, 75, 100};

    // The built-in economy JSON; the start step loads "Economy" when the scene gives none.
    std::shared_ptr<const engine::TextAsset> config;
    GameConfigData gameConfigData;
    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();

    int ExecutionOrder() const override { return -450; }
    void Start() override;

    // Builds the tunables from the JSON text (code defaults for what it lacks) and the per-puzzle lookup.
    void Configure(const engine::TextAsset* asset);
    void BuildLookup();

    // ---- Hints and words ----
    int GetBinCost() const { return gameConfigData.bin; }
    int GetAddCost() const { return gameConfigData.add; }
    int GetWordCoinReward() const { return gameConfigData.wordCoinReward; }
    static int GetBinCostSH() { return 50; }
    static int GetAddCostSH() { return 50; }
    static int GetWordCoinRewardSH() { return 2; }

    // ---- Classic puzzles ----
    // The table row, or null (numbers below 1 and beyond the table have none).
    const Puzzle* GetPuzzle(int number) const;
    // A fixed-price chapter reward overrides the table; a puzzle without a row costs 1.
    int GetPuzzleTokenCost(int number) const;
    bool IsFreePuzzle(int number) const { return GetPuzzleTokenCost(number) == 0; }
    int GetPuzzleTokenReward(int number) const;
    int GetPuzzleCoinReward(int number) const;
    // The first locked puzzle of the current chapter (not the boss) that the token balance pays for, or 0.
    int GetAffordablePuzzleInCurrentChapter() const;

    // ---- Split-word puzzles (none for a number outside the split-word map) ----
    static std::optional<int> GetPuzzleTokenCostSH(int number);
    static std::optional<int> GetPuzzleTokenRewardSH(int number);
    static std::optional<int> GetPuzzleCoinRewardSH(int number);

    // ---- Videos, gifts and chances ----
    int GetVideoCoinReward() const { return gameConfigData.videoCoinReward; }
    int GetVideoTokenReward() const { return gameConfigData.videoTokenReward; }
    int GetVideoExtraCoinReward() const { return gameConfigData.videoExtraCoinReward; }
    int GetVideoExtraTokenReward() const { return gameConfigData.videoExtraTokenReward; }
    int GetNotEnoughVideoFrequency() const { return gameConfigData.notEnoughVideoFrequency; }
    int GetShareTokenReward() const { return gameConfigData.shareTokenReward; }
    int GetShareCoinReward() const { return gameConfigData.shareCoinReward; }
    int GetComeBackCoinReward() const { return gameConfigData.comeBackCoinReward; }
    int GetMapWordReward() const { return gameConfigData.mapWordReward; }
    float GetVideoExtraRewardChance() const { return gameConfigData.videoExtraRewardChance; }
    void GiveVideoCoinReward();
    void GiveVideoTokenReward();
    void GiveVideoExtraCoinReward();
    void GiveVideoExtraTokenReward();

    // A return after this long since the last start earns the come-back gift.
    static bool IsComeBack(const engine::DateTime& lastLaunch, const engine::DateTime& now);

private:
    engine::Routine ComeBackCR();
    void Give(bool coins, int amount);
    // Split-word chapter and index, or none.
    static std::optional<std::pair<int, int>> PlaceSH(int number);

    // Puzzle number -> position in gameConfigData.puzzles, -1 for none.
    std::vector<int> lookup;
};
