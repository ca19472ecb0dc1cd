/*
 * Paints one calendar day from its state alone: the plate's colour, the texts' colour and the
 * tick, passing over any widget that is not set.
 */
#include "services/calendar/daily_reward_ui.h"

#include "platform/core/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace qb {

void DailyRewardUI::Refresh() {
    const bool unreached = state == DailyRewardState::UNCLAIMED_UNAVAILABLE;
    if (Graphic* background = imageRewardBackground.get())
        background->color = unreached ? colorUnclaimed : colorClaim;
    // An unset colour skips the block, so the texts keep what they wear.
    if (const std::optional<Color>& ink = unreached ? textOnUnclaimed : textOnClaim) {
        for (Text* text : {textDay.get(), textReward.get()})
            if (text != nullptr)
                text->color = *ink;
    }
    if (Object* mark = claimedMark.get())
        mark->SetActive(state == DailyRewardState::CLAIMED);
}

}  // namespace qb
