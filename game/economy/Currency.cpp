/*
 * Loads the coin and token balances, changes them through setters that save and announce, and pays
 * free tokens as time passes. Start has to finish first: it reads the tunables, loads the save,
 * credits leftover pending rewards and then pays the tokens that fell due while the game was
 * closed. From then on Update pays one token when the deadline passes, and UpdateTokens catches up
 * on several at once after a resume. Both rely on nextTokenTime, where zero ticks means that no
 * timer runs. CreditPendingLater keeps a promised reward in the pending tables until its delayed
 * step credits it.
 */
#include "economy/Currency.h"

#include "foundation/audio/Sfx.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/helpers/Routines.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/WallClock.h"

#include <algorithm>
#include <limits>

namespace {

// Held in 64 bits so that a sum of two ints can be compared with it before narrowing; the same sum
// in int could overflow first.
constexpr std::int64_t IntMax = std::numeric_limits<int>::max();

// A remote whole number for the key, or the current value when the remote configuration lacks it.
std::int64_t RemoteLong(const char* key, std::int64_t current) {
    return RemoteConfig::FirebaseContainsKey(key) ? RemoteConfig::FirebaseGetLong(key, current) : current;
}

// The bounds must themselves fit an int, with low not above high; the narrowing cast then can't
// lose anything.
int Clamp(std::int64_t value, std::int64_t low, std::int64_t high) {
    return static_cast<int>(std::clamp(value, low, high));
}

} // namespace

// ---- Set-up ----

Currency::GameConfigData Currency::MakeConfig() {
    GameConfigData config;
    // Remote values are clamped as 64-bit numbers before they become ints: 5,000,000,000 coins
    // turns into 2,147,483,647 instead of wrapping.
    config.initialCoins = Clamp(RemoteLong("vc_initial_coins", config.initialCoins), 0, IntMax);
    config.initialTokens = Clamp(RemoteLong("vc_initial_tokens", config.initialTokens), 0, IntMax);
    // A wait of 0 would pay a token every frame; a threshold in the millions would never stop paying.
    config.freeTokenWait =
        Clamp(RemoteLong("vc_free_tokens_wait", config.freeTokenWait), MinFreeTokenWait, IntMax);
    // A threshold of 0 is allowed and turns the refill off, because a balance of 0 or more is
    // never below it.
    config.freeTokenThreshold =
        Clamp(RemoteLong("vc_free_token_threshold", config.freeTokenThreshold), 0, MaxFreeTokenThreshold);
    return config;
}

void Currency::Start() {
    Singleton<Currency>::Start();
    // Comes before the load because the first-run balances, the threshold check and the refill
    // below read these values.
    gameConfigData = MakeConfig();
    GameSave* store = GameSave::Instance();
    bool loaded = false;
    if (store) {
        gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(store, GameSaveKey, false);
        // With no store, or when the load doesn't succeed, loaded stays false and the first-run
        // branch sets the balances.
        loaded = store->Load(gameSaveData.get());
    } else {
        engine::Debug::LogError("[Currency] No save store: balances are kept for this run only");
    }
    GameSaveData& data = *gameSaveData;
    if (loaded) {
        // A balance below 0 (a damaged or edited save) is held to 0; the top is the int's.
        if (data.coins < 0 || data.tokens < 0)
            engine::Debug::LogError(engine::Format(
                "[Currency] Saved balances {0} coins and {1} tokens held to 0", data.coins, data.tokens));
        data.coins = std::max(0, data.coins);
        data.tokens = std::max(0, data.tokens);
        // Rewards the last run promised and never credited (the app ended mid-animation).
        for (const auto& [id, amount] : data.pendingCoins)
            if (amount > 0) data.coins = Saturated(std::int64_t{data.coins} + amount);
        // Entries of 0 or less are passed over: ClearPending leaves zeros in the tables, and
        // AddPending accepts negative amounts.
        for (const auto& [id, amount] : data.pendingTokens)
            if (amount > 0) data.tokens = Saturated(std::int64_t{data.tokens} + amount);
        // Emptied before anything is saved, so the raised balances and the empty tables are stored
        // together. Left in place, the same rewards would be paid again at the next start.
        data.pendingCoins.clear();
        data.pendingTokens.clear();
        // Credits can lift the balance to the threshold: a running timer would count down to a token
        // that never comes.
        if (data.tokens >= gameConfigData.freeTokenThreshold) data.nextTokenTime = engine::DateTime();
        // Has to follow the credits, since the number of tokens missing is counted from the
        // balance they leave.
        UpdateTokens();
    } else {
        data.coins = gameConfigData.initialCoins;
        data.tokens = gameConfigData.initialTokens;
        // With the code defaults of 10 tokens and a threshold of 10, a new player starts with the
        // timer stopped.
        data.nextTokenTime =
            data.tokens < gameConfigData.freeTokenThreshold ? NextTokenTimeFromNow() : engine::DateTime();
    }
    Save();
}

void Currency::OnApplicationPause(bool paused) {
    // Pays at once what fell due during the pause. Before Start is done the saved balances may not
    // be loaded yet, so a refill would work on the wrong numbers.
    if (!paused && StartDone()) UpdateTokens();
}

// ---- Balances ----

void Currency::Save() const {
    GameSaveObjectExtensions::Save(gameSaveData, true);
}

// Callers widen one operand to 64 bits before the sum. Then 2,147,483,640 + 100 stops at
// 2,147,483,647, and 30 - 50 stops at 0.
int Currency::Saturated(std::int64_t value) {
    return Clamp(value, 0, IntMax);
}

engine::DateTime Currency::NextTokenTimeFromNow() const {
    return engine::DateTime::Now().AddSeconds(gameConfigData.freeTokenWait);
}

// A saved deadline may carry another offset than the current clock, so both sides of a comparison
// are brought to UTC first. A local 14:00 at offset +02:00 becomes 12:00.
std::int64_t Currency::InstantTicks(const engine::DateTime& dateTime) {
    // The smallest value sorts before any real instant, so a stopped timer looks long past.
    // Subtracting it could overflow, which is why callers check for zero ticks before they take a
    // difference.
    if (dateTime.Ticks() == 0) return std::numeric_limits<std::int64_t>::min();
    switch (dateTime.Kind()) {
    case engine::DateTimeKind::Utc:
        return dateTime.Ticks();
    case engine::DateTimeKind::Local:
        return dateTime.Ticks() - dateTime.Offset().Ticks();
    case engine::DateTimeKind::Unspecified:
        break;
    }
    // A date-time without a kind is read as local time, with the offset looked up for that moment
    // rather than for now.
    return dateTime.Ticks() - engine::WallClock::OffsetAtLocal(dateTime.Ticks()).Ticks();
}

// Stores the value as given; IncreaseBy and DecreaseBy saturate before they call. The event comes
// last, so listeners that read the balance see the new one.
void Currency::coins(int value) {
    int old = gameSaveData->coins;
    gameSaveData->coins = value;
    Save();
    onBalanceChanged.Raise(CurrencyType::Coins, old, value);
}

void Currency::tokens(int value) {
    int old = gameSaveData->tokens;
    int threshold = gameConfigData.freeTokenThreshold;
    // The timer changes only when the balance crosses the threshold. With a threshold of 10, going
    // from 9 to 10 stops it and 10 to 9 starts a full wait, while 7 to 6 keeps the running
    // deadline, so spending doesn't restart the wait.
    if (old < threshold && value >= threshold)
        gameSaveData->nextTokenTime = engine::DateTime();
    else if (old >= threshold && value < threshold)
        gameSaveData->nextTokenTime = NextTokenTimeFromNow();
    gameSaveData->tokens = value;
    Save();
    onBalanceChanged.Raise(CurrencyType::Tokens, old, value);
}

void Currency::PlaySound(CurrencyType type, int amount) {
    if (!Sfx::InstanceExists()) return;
    bool small = amount < 4;
    if (type == CurrencyType::Tokens)
        Sfx::Instance()->Play(small ? "TokenRewardShort" : "TokenRewardLong");
    else
        Sfx::Instance()->Play(small ? "CoinRewardShort" : "CoinRewardLong");
}

// Zero isn't refused: it saves, raises the event with equal balances and plays the short sound.
void Currency::IncreaseBy(CurrencyType type, int amount) {
    if (amount < 0) {
        engine::Debug::LogError(
            engine::Format("[Currency] IncreaseBy: refused a negative amount {0}", amount));
        return;
    }
    switch (type) {
    case CurrencyType::Coins:
        coins(Saturated(std::int64_t{coins()} + amount));
        break;
    case CurrencyType::Tokens:
        tokens(Saturated(std::int64_t{tokens()} + amount));
        break;
    default:
        return;
    }
    PlaySound(type, amount);
}

// Plays no sound, unlike IncreaseBy. Spending 50 from a balance of 30 leaves 0, and the caller
// isn't told of the shortfall.
void Currency::DecreaseBy(CurrencyType type, int amount) {
    switch (type) {
    case CurrencyType::Coins:
        coins(Saturated(std::int64_t{coins()} - amount));
        break;
    case CurrencyType::Tokens:
        tokens(Saturated(std::int64_t{tokens()} - amount));
        break;
    default:
        break;
    }
}

// Nothing is entered in the pending tables during the wait; CreditPendingLater does that for
// credits that must outlive the run.
void Currency::IncreaseBy(CurrencyType type, int amount, float delay) {
    StartCoroutine(Toolbox::Routines::WaitForSecondsThenDoAction(
        delay, [this, type, amount] { IncreaseBy(type, amount); }));
}

void Currency::DecreaseBy(CurrencyType type, int amount, float delay) {
    StartCoroutine(Toolbox::Routines::WaitForSecondsThenDoAction(
        delay, [this, type, amount] { DecreaseBy(type, amount); }));
}

// ---- Pending credits ----

void Currency::AddPending(PendingId id, CurrencyType type, int amount) {
    auto& table = type == CurrencyType::Coins ? gameSaveData->pendingCoins : gameSaveData->pendingTokens;
    int& entry = table[id];
    // Amounts under one id add up: 20 and then 30 hold 50. The lower bound isn't 0 because
    // CreditPendingLater takes its share off by adding a negative amount.
    entry = Clamp(std::int64_t{entry} + amount, std::numeric_limits<int>::min(), IntMax);
    Save();
}

void Currency::ClearPending(PendingId id, CurrencyType type) {
    auto& table = type == CurrencyType::Coins ? gameSaveData->pendingCoins : gameSaveData->pendingTokens;
    // The entry is set to 0 rather than removed, and Start skips zeros. An id that was never added
    // stays absent.
    if (auto it = table.find(id); it != table.end()) it->second = 0;
    Save();
}

void Currency::ClearAllPending(PendingId id) {
    ClearPending(id, CurrencyType::Coins);
    ClearPending(id, CurrencyType::Tokens);
}

void Currency::CreditPendingLater(PendingId id, CurrencyType type, int amount, float delay) {
    if (amount <= 0) return;
    // Saved before the wait begins, so if the app closes during it, the next Start finds the
    // amount and credits it.
    AddPending(id, type, amount);
    StartCoroutine(Toolbox::Routines::WaitForSecondsThenDoAction(delay, [this, id, type, amount] {
        IncreaseBy(type, amount);
        // Takes off this credit's own amount instead of clearing the entry, so other credits
        // waiting under the same id stay pending.
        AddPending(id, type, -amount);
    }));
}

// ---- Refill ----

void Currency::UpdateTokens() {
    GameSaveData& data = *gameSaveData;
    std::int64_t now = InstantTicks(engine::DateTime::Now());
    std::int64_t next = InstantTicks(data.nextTokenTime);
    // A deadline more than one wait away can't come from this game (a clock set back, a damaged save):
    // the wait starts again from now rather than blocking refills for as long as it says.
    const std::int64_t wait =
        std::int64_t{std::max(gameConfigData.freeTokenWait, 0)} * engine::TimeSpan::TicksPerSecond;
    // With a wait of 180 seconds, a deadline 600 seconds ahead is replaced and one 100 seconds
    // ahead is kept. Testing next > now first also keeps the stopped timer's minimum out of the
    // subtraction.
    if (data.nextTokenTime.Ticks() != 0 && next > now && next - now > wait) {
        engine::Debug::LogWarning(
            "[Currency] The next free token was due too far ahead; its wait starts again");
        data.nextTokenTime = NextTokenTimeFromNow();
        Save();
        return;
    }
    // Equality returns too, so below this line now - next is at least one tick, or the timer is
    // stopped.
    if (now <= next) return;
    int threshold = gameConfigData.freeTokenThreshold;
    if (data.tokens >= threshold) {
        data.nextTokenTime = engine::DateTime();
        Save();
        return;
    }
    std::int64_t missing = std::int64_t{threshold} - data.tokens;
    // Never zero as a divisor, since MakeConfig holds the wait to at least one second.
    std::int64_t waitTicks = std::int64_t{gameConfigData.freeTokenWait} * engine::TimeSpan::TicksPerSecond;
    // The deadline that passed pays one token, and so does every whole wait after it that has passed too.
    // A stopped timer (zero) counts as long past: the balance fills up to the threshold.
    std::int64_t due = data.nextTokenTime.Ticks() == 0 ? missing : (now - next - 1) / waitTicks + 1;
    // With a 180-second wait and a deadline 400 seconds past, three tokens are due: one for the
    // deadline and two for the whole waits since. If two are missing, two are paid.
    std::int64_t owed = std::min(due, missing);
    // Copied before tokens() runs, because that setter can change nextTokenTime.
    engine::DateTime deadline = data.nextTokenTime;
    tokens(static_cast<int>(data.tokens + owed));
    if (data.tokens < threshold) {
        // Counts on from the old deadline, not from now. Three waits of 180 seconds after a
        // deadline 400 seconds past end 140 seconds from now, so the 40 seconds already waited
        // still count. A stopped timer never gets here, as it fills the balance to the threshold.
        data.nextTokenTime = deadline.AddTicks(owed * waitTicks);
        Save();
    }
}

void Currency::Update() {
    GameSaveData& data = *gameSaveData;
    int threshold = gameConfigData.freeTokenThreshold;
    bool running = data.nextTokenTime.Ticks() > 0;
    // Pays one token at most in a frame and times the next from now; longer gaps are left to
    // UpdateTokens.
    if (running && InstantTicks(engine::DateTime::Now()) > InstantTicks(data.nextTokenTime)) {
        if (data.tokens < threshold) tokens(data.tokens + 1);
        // Set after the payment, because the new balance decides whether another wait starts or
        // the timer stops.
        data.nextTokenTime = data.tokens < threshold ? NextTokenTimeFromNow() : engine::DateTime();
        Save();
    }
    if (data.nextTokenTime.Ticks() > 0) {
        tokenWait = engine::TimeSpan::FromTicks(InstantTicks(data.nextTokenTime) -
                                                InstantTicks(engine::DateTime::Now()));
        // The division drops the fraction, so 179.9 seconds left gives 179. Listeners are told
        // when this whole number changes, not on each frame.
        int seconds = static_cast<int>(tokenWait->Ticks() / engine::TimeSpan::TicksPerSecond);
        if (seconds != tokenWaitSeconds) {
            tokenWaitSeconds = seconds;
            onTokenWaitSecondsChanged.Raise(seconds);
        }
    } else {
        tokenWait.reset();
        // The -1 marks the stop as announced, so the event isn't raised again on later frames. The
        // field starts at 0, so a run that begins without a timer announces it once as well.
        if (tokenWaitSeconds >= 0) {
            tokenWaitSeconds = -1;
            onTokenWaitSecondsChanged.Raise(-1);
        }
    }
}
