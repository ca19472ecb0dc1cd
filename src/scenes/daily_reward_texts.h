#pragma once
// The texts of the daily-reward panel, by key (docs/ui.md: the key scheme). "{0}" and "{1}" are
// filled in by the panel: the day number, the time left, the amount and the unit.

#include "platform/ui/ui_text.h"

namespace qb::daily_reward_texts {

inline constexpr UiText kTitle{"daily.title", "Daily reward"};
inline constexpr UiText kDay{"daily.day", "Day {0}"};
inline constexpr UiText kComeBack{"daily.come_back", "Come back in {0} for your next reward"};
inline constexpr UiText kClaimNow{"daily.claim_now", "You can claim your reward!"};
inline constexpr UiText kGotAmount{"daily.got_amount", "You got {0} {1}!"};
inline constexpr UiText kGotUnit{"daily.got_unit", "You got {0}!"};
inline constexpr UiText kClaim{"daily.claim", "Claim"};
inline constexpr UiText kClose{"daily.close", "Close"};
inline constexpr UiText kRewardTitle{"daily.reward_title", "Well done!"};
inline constexpr UiText kDouble{"daily.double", "Double it"};
inline constexpr UiText kCollect{"daily.collect", "Collect"};
inline constexpr UiText kCoins{"daily.coins", "coins"};

// The whole table, for translators and for the check that every key is in every language.
inline constexpr UiText kTable[] = {
    kTitle, kDay,   kComeBack,    kClaimNow, kGotAmount, kGotUnit,
    kClaim, kClose, kRewardTitle, kDouble,   kCollect,   kCoins,
};

}  // namespace qb::daily_reward_texts
