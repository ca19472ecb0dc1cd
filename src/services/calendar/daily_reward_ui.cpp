#include "services/calendar/daily_reward_ui.h"

#include "platform/core/object.h"
#include "platform/ui/graphic.h"

namespace qb {

void DailyRewardUI::Refresh() {
    if (Graphic* background = imageRewardBackground.get())
        background->color = state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim;
    if (Object* mark = claimedMark.get())
        mark->SetActive(state == DailyRewardState::CLAIMED);
}

}  // namespace qb
