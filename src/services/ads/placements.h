#pragma once
// The rewarded-video placements: each offer's name, as the ad service and the analytics events
// receive it, verbatim.

#include <string_view>

namespace qb::placements {

// Doubles the day's reward (the daily-reward panel's doubling button).
constexpr std::string_view kDailyReward = "Daily_Reward";
// 299 coins from the shop's watch-a-video button.
constexpr std::string_view kShopHundredCoins = "Shop_Hundred_Coins";
// 100 extra coins on the level-complete panel.
constexpr std::string_view kExtraCoins = "Extra_Coins";
// A continue after a lost level (the game-over panel).
constexpr std::string_view kContinueGameOver = "Continue_Game_Over";
// A doubled score after a rush game.
constexpr std::string_view kDoubleScoreRushMode = "Double_Score_Rush_mode";

}  // namespace qb::placements
