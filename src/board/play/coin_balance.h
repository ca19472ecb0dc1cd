#pragma once
// The coin balance as the boards read and write it: the CoinManager's, or 0 (and no write)
// when a test runs without one.

#include <cstdint>

namespace qb {

int32_t CoinBalance();
void SetCoinBalance(int32_t balance);

}  // namespace qb
