#pragma once
// The game's two currencies: coins pay for hints, tokens open puzzles.
enum class CurrencyType { Coins = 0, Tokens = 1 };
