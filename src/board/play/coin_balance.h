#pragma once
// The coin balance as the boards read and write it: the CoinManager's, or 0 (and no write)
// when a test runs without one.
//
// A run that must neither spend nor earn the player's coins (a play-test of the level
// editor) opens a purse of its own: from then on the balance is the purse's, which starts at
// the player's balance and is thrown away when it is closed. The purse belongs to the
// current engine.

#include <cstdint>

namespace qb {

class Engine;

int32_t CoinBalance();
void SetCoinBalance(int32_t balance);

void OpenCoinPurse(Engine& engine);
void CloseCoinPurse(Engine& engine);
bool CoinPurseOpen(Engine& engine);

}  // namespace qb
