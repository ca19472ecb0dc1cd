#pragma once
// DailyRewardUI: one day of the calendar panel: "Day N", the amount (or the unit when the
// amount is below 1), the reward's picture, and its state. Available and claimed days wear
// `colorClaim`, the others `colorUnclaimed` (the plate's own colour when the entry is made);
// a claimed day also shows its tick. The day's texts wear `textOnClaim` or `textOnUnclaimed`
// to match, so they read on either ground.

#include <cstdint>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "services/calendar/daily_rewards.h"

namespace qb {

class Graphic;
class Image;
class Text;
class Object;

class DailyRewardUI : public Component {
public:
    enum class DailyRewardState : int32_t { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

    int day = 0;
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
    Ref<Text> textDay;
    Ref<Text> textReward;
    Ref<Graphic> imageRewardBackground;
    Ref<Image> imageReward;
    Ref<Object> claimedMark;
    Color colorClaim = Color::White();
    Color colorUnclaimed = Color::White();
    // The texts' colours on each ground; unset, the texts keep theirs.
    std::optional<Color> textOnClaim;
    std::optional<Color> textOnUnclaimed;

    // Shows the state.
    void Refresh();
};

}  // namespace qb
