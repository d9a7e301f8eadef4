/*
 * Fills the price and reward tunables from the built-in table, lets remote values override three
 * video rewards, and answers the price questions of both puzzle kinds. Start must run first: it
 * configures the table, which in turn builds the number-to-row lookup that the classic queries
 * read. Split-word amounts need none of that state, since they are computed from a puzzle's
 * chapter and index. Gifts and video rewards all go through Give, which changes the balance and
 * shows the amount.
 */
#include "economy/Economy.h"

#include "economy/ChapterRewards.h"
#include "economy/Currency.h"
#include "foundation/Boot.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/helpers/Try.h"
#include "foundation/save/GameConfig.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "puzzle/Map.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "ui/UIRewardAmountSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"

#include <cmath>
#include <limits>

namespace {

// A remote value for the key, or the current one when the remote configuration lacks it.
std::int64_t RemoteLong(const char* key, std::int64_t current) {
    return RemoteConfig::FirebaseContainsKey(key) ? RemoteConfig::FirebaseGetLong(key, current) : current;
}
double RemoteDouble(const char* key, double current) {
    return RemoteConfig::FirebaseContainsKey(key) ? RemoteConfig::FirebaseGetDouble(key, current) : current;
}

// Clamps instead of wrapping: a remote 3000000000 becomes 2147483647, not a negative reward.
int ToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Truncated toward zero; a value that is no number keeps the current one.
int Truncated(double value, int current) {
    // NaN and infinity are turned away first and the rest is clamped before the cast, because
    // converting a double outside the int range is undefined behaviour. 5.9 gives 5.
    if (!std::isfinite(value)) return current;
    return static_cast<int>(std::clamp(std::trunc(value),
                                       static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace

void Economy::Start() {
    Singleton<Economy>::Start();
    if (!config) config = engine::Resources::LoadText("Economy");
    // The table goes in before the remote values, because Configure resets every tunable. Each
    // remote read passes the table's value as the fallback, so a missing key leaves it alone.
    Configure(config.get());
    GameConfigData& c = gameConfigData;
    c.videoExtraCoinReward = ToInt(RemoteLong("ec_extraCoinReward", c.videoExtraCoinReward));
    c.videoExtraTokenReward = ToInt(RemoteLong("ec_extraTokenReward", c.videoExtraTokenReward));
    c.videoTokenReward = Truncated(RemoteDouble("rv_token_reward", c.videoTokenReward), c.videoTokenReward);

    // Without a store the default record stays in use; its launch time is unset, so IsComeBack
    // answers false.
    if (GameSave* store = GameSave::Instance())
        gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(store, GameSaveKey, true);
    engine::DateTime now = engine::DateTime::Now();
    // The previous launch has to be compared before it is overwritten below; the other way round
    // the time away would be zero and no gift would ever start.
    if (IsComeBack(gameSaveData->launch, now)) StartCoroutine(ComeBackCR());
    gameSaveData->launch = now;
    GameSaveObjectExtensions::Save(gameSaveData, false);
    // The extra-reward offer comes after every other puzzle, whatever the table says.
    gameConfigData.videoExtraRewardChance = 0.5f;
}

void Economy::Configure(const engine::TextAsset* asset) {
    // Starts again from the code defaults, so nothing from an earlier configuration survives a
    // second call.
    gameConfigData = GameConfigData{};
    if (asset && GameConfig::InstanceExists()) {
        // Kept in the configuration table under its name, like every built-in record.
        gameConfigData = *GameConfig::Instance()->CreateGameConfigObject<GameConfigData>(*asset);
    } else if (!asset) {
        engine::Debug::LogError("[Economy] No economy table: default prices and rewards apply");
    } else if (engine::JsonResult r = engine::Json::Read(asset->text, gameConfigData); !r) {
        engine::Debug::LogError("[Economy] The economy table can't be read (" + r.message +
                                "): default prices and rewards apply");
        // The read writes straight into the live record, so a failed one is wiped to keep
        // half-read prices out of the defaults.
        gameConfigData = GameConfigData{};
    }
    BuildLookup();
}

// Must run again whenever the rows change, because the lookup holds positions in that vector. Rows
// for puzzles 3 and 7 give eight entries, with -1 everywhere but at 3 and 7.
void Economy::BuildLookup() {
    int highest = 0;
    for (const Puzzle& row : gameConfigData.puzzles)
        if (row.number >= 1 && row.number <= MaxClassicPuzzle) highest = std::max(highest, row.number);
    // Entry 0 exists even when no row is valid, so an empty lookup means only that this method has
    // not run yet.
    lookup.assign(static_cast<std::size_t>(highest) + 1, -1);
    for (std::size_t i = 0; i < gameConfigData.puzzles.size(); ++i) {
        int number = gameConfigData.puzzles[i].number;
        // Only classic numbers have a place; anything else would index outside the table.
        if (number < 1 || number > MaxClassicPuzzle) {
            engine::Debug::LogError(
                engine::Format("[Economy] Row for puzzle {0} skipped: not a classic puzzle", number));
            continue;
        }
        lookup[static_cast<std::size_t>(number)] = static_cast<int>(i); // a later row replaces an earlier one
    }
}

// ---- Classic puzzles ----

const Economy::Puzzle* Economy::GetPuzzle(int number) const {
    // Reports a query made before Configure. Should the call return, the range check below still
    // answers null, because the size is then 0. The pointer handed out otherwise aims into the row
    // vector and holds only until the next Configure.
    if (lookup.empty()) Toolbox::Try::NullReferenceException("puzzles", true);
    if (number < 1 || number >= static_cast<int>(lookup.size())) return nullptr;
    int at = lookup[static_cast<std::size_t>(number)];
    return at < 0 ? nullptr : &gameConfigData.puzzles[static_cast<std::size_t>(at)];
}

int Economy::GetPuzzleTokenCost(int number) const {
    // The fixed price is asked for first and applies to every number, even one without a row.
    // IsFreePuzzle and the affordable search come through here, so they follow it too.
    if (ChapterRewards::InstanceExists()) {
        ChapterRewards* rewards = ChapterRewards::Instance();
        if (rewards->DoPuzzlesHaveFixedCost()) return rewards->GetPuzzlesFixedCost();
    }
    const Puzzle* row = GetPuzzle(number);
    return row ? row->tokenCost : 1;
}

int Economy::GetPuzzleTokenReward(int number) const {
    const Puzzle* row = GetPuzzle(number);
    return row ? row->tokenReward : 1;
}

int Economy::GetPuzzleCoinReward(int number) const {
    const Puzzle* row = GetPuzzle(number);
    // A puzzle without a row still pays: 10 coins here, and 1 token in the method above.
    return row ? row->coinReward : 10;
}

// Walks the chapter in its own order and stops at the first match, which need not be the cheapest.
// 0 also stands for a missing manager, a missing chapter or a finished map, so callers can't tell
// these from "nothing affordable".
int Economy::GetAffordablePuzzleInCurrentChapter() const {
    Progress* progress = Progress::Instance();
    Map* map = Map::Instance();
    Currency* currency = Currency::Instance();
    if (!progress || !map || !currency || progress->AreAllChaptersComplete()) return 0;
    const MapAsset::Chapter* chapter = map->GetChapterWithNumber(progress->GetCurrentChapter());
    if (!chapter) return 0;
    for (int puzzle : chapter->puzzles) {
        if (puzzle == chapter->bossPuzzle || progress->IsCompletedPuzzle(puzzle) ||
            progress->IsUnlockedPuzzle(puzzle))
            continue;
        if (GetPuzzleTokenCost(puzzle) <= currency->tokens()) return puzzle;
    }
    return 0;
}

// ---- Split-word puzzles ----

std::optional<std::pair<int, int>> Economy::PlaceSH(int number) {
    auto chapter = Map2::GetChapterNumberForPuzzleNumber(number);
    auto index = Map2::GetIndexForPuzzleNumber(number);
    if (!chapter || !index) return std::nullopt;
    return std::pair{*chapter, *index};
}

std::optional<int> Economy::GetPuzzleTokenCostSH(int number) {
    auto place = PlaceSH(number);
    if (!place) return std::nullopt;
    auto [c, i] = *place;
    // Squaring the chapter shifts the starting place in the table, so neighbouring chapters don't
    // repeat the same run of prices. Chapter 4, index 3: j = (3 + 16) % 30 = 19, and the cost is 4
    // + 3 + 4 = 11.
    int j = (i + c * c) % 30;
    return c + baseCosts[static_cast<std::size_t>(j)] + j % 5;
}

std::optional<int> Economy::GetPuzzleTokenRewardSH(int number) {
    auto place = PlaceSH(number);
    if (!place) return std::nullopt;
    auto [c, i] = *place;
    int j = (i + c * c) % 16;
    int base = baseTokens[static_cast<std::size_t>(j)];
    // A zero in the table means no tokens at all, without the chapter and position extras. Chapter
    // 4, index 3: j = 19 % 16 = 3, so 2 + 7 + 3 = 12; index 2 lands on a zero and pays 0.
    return base == 0 ? 0 : (2 * c) / 3 + base + j % 5;
}

std::optional<int> Economy::GetPuzzleCoinRewardSH(int number) {
    auto place = PlaceSH(number);
    if (!place) return std::nullopt;
    auto [c, i] = *place;
    // Coins don't grow with the chapter, which only shifts the place in the table: chapter 4,
    // index 3 reads entry 3, which is 75.
    return baseCoins[static_cast<std::size_t>((i + c * c) % 16)];
}

// ---- Videos and gifts ----

void Economy::Give(bool coins, int amount) {
    CurrencyType type = coins ? CurrencyType::Coins : CurrencyType::Tokens;
    // Without a currency manager the balance stays as it is, yet the amount is still spawned on
    // screen.
    if (Currency* currency = Currency::Instance()) currency->IncreaseBy(type, amount);
    StartCoroutine(UIRewardAmountSpawner::Spawn(0.0f, type, amount));
}

void Economy::GiveVideoCoinReward() {
    Give(true, GetVideoCoinReward());
}
void Economy::GiveVideoTokenReward() {
    Give(false, GetVideoTokenReward());
}
void Economy::GiveVideoExtraCoinReward() {
    Give(true, GetVideoExtraCoinReward());
}
void Economy::GiveVideoExtraTokenReward() {
    Give(false, GetVideoExtraTokenReward());
}

bool Economy::IsComeBack(const engine::DateTime& lastLaunch, const engine::DateTime& now) {
    // No earlier launch is stored on the very first start, so there is nothing to come back from.
    if (lastLaunch.Ticks() <= 0) return false;
    std::int64_t away = Currency::InstantTicks(now) - Currency::InstantTicks(lastLaunch);
    // Compared in fractions of a day: 6 days 23 hours is about 6.96 and earns nothing, exactly 7
    // days does. A clock set back gives a negative span and no gift.
    return static_cast<double>(away) / engine::TimeSpan::TicksPerDay >= ComeBackDays;
}

engine::Routine Economy::ComeBackCR() {
    // A gift shown under the boot overlay goes unseen: wait until the overlay has gone.
    co_await engine::WaitWhile([] { return Boot::InstanceExists(); });
    co_await engine::WaitForSeconds(0.5f);
    Give(true, GetComeBackCoinReward());
}
