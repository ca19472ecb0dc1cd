/*
 * Draws the calendar panel and turns its buttons into calls on the DailyRewards of the same
 * object. OnCreate hooks in the callbacks, Start makes the day entries, and UpdateUI has the
 * calendar check its rewards and copies the result into entries and buttons. While `readyToClaim`
 * is false, Update counts down and calls UpdateUI once the time is up. Claim goes through
 * ClaimPrize, whose callback fills the reward panel before Claim refreshes the days.
 */
#include "services/calendar/daily_rewards_interface.h"

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "services/ads/ads_manager.h"
#include "services/calendar/daily_rewards.h"
#include "services/notifications/notification_manager_android.h"

namespace qb {

namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (Object* o = object.get())
        o->SetActive(shown);
}

}  // namespace

std::string DailyRewardsInterface::CountdownText(std::chrono::system_clock::duration left) {
    using namespace std::chrono;
    const auto total = duration_cast<seconds>(left).count();
    char text[16];
    // 19 h 5 min 7.9 s reads 19:05:07, the fraction being cut. Hours wrap at 24, so exactly 24
    // hours read 00:00:00. Update passes only positive durations, which keeps each field at two
    // digits and the text within the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                  static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return text;
}

std::string DailyRewardsInterface::Format(std::string_view pattern, const std::string& first,
                                          const std::string& second) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Near the end of the pattern compare sees fewer than three characters and fails, so a
        // lone brace is copied as it is. Inserted text is not scanned again: a "{1}" inside
        // `first` stays literal.
        if (pattern.compare(i, 3, "{0}") == 0) {
            out += first;
            i += 2;
        } else if (pattern.compare(i, 3, "{1}") == 0) {
            out += second;
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string DailyRewardsInterface::Translate(const UiText& text) const {
    return LookUp(translate, text);
}

std::string DailyRewardsInterface::UnitOf(const Reward& reward) const {
    return reward.unitKey.empty() ? reward.unit : Translate(UiText{reward.unitKey, reward.unit});
}

void DailyRewardsInterface::OnCreate() {
    dailyRewards_ = object().GetComponent<DailyRewards>();
    if (dailyRewards_ == nullptr)
        return;
    // The callbacks stay in the calendar's lists, so they hold a Ref and test it instead of
    // capturing a bare `this`.
    const Ref<DailyRewardsInterface> self(this);
    dailyRewards_->onClaimPrize.push_back([self](int day) {
        if (DailyRewardsInterface* panel = self.get(); panel != nullptr && panel->IsActiveAndEnabled())
            panel->OnClaimPrize(day);
    });
    // The reward is doubled once: the button goes until the next claim.
    dailyRewards_->onDoubled.push_back([self] {
        // Unlike the other two callbacks this one does not ask whether the panel is active: the
        // grant may come while it is hidden, and the button must be gone when it shows again.
        if (DailyRewardsInterface* panel = self.get())
            Show(panel->buttonDouble, false);
    });
    dailyRewards_->onInitialize.push_back([self](bool error, const std::string& message) {
        if (DailyRewardsInterface* panel = self.get(); panel != nullptr && panel->IsActiveAndEnabled())
            panel->OnInitialize(error, message);
    });
}

// An enabling before Start is left to Start, which has to make the entries before anything can be
// updated.
void DailyRewardsInterface::OnEnable() {
    // Shown again (the home screen's button): the days as they are now.
    if (started_)
        UpdateUI();
}

void DailyRewardsInterface::Start() {
    started_ = true;
    CreateEntries();
    Show(buttonClose, false);
    UpdateUI();
}

void DailyRewardsInterface::CreateEntries() {
    Object* grid = dailyRewardsGrid.get();
    if (grid == nullptr || dailyRewards_ == nullptr || !dayTemplate)
        return;
    for (size_t i = 0; i < dailyRewards_->rewards.size(); ++i) {
        Object* entry = Instantiate(dayTemplate, *grid);
        DailyRewardUI* ui = entry != nullptr ? entry->GetComponent<DailyRewardUI>() : nullptr;
        if (ui == nullptr)
            continue;
        // Days count from 1 while the vector counts from 0, matching GetReward.
        ui->day = static_cast<int>(i) + 1;
        ui->reward = dailyRewards_->rewards[i];
        if (Image* picture = ui->imageReward.get())
            picture->sprite = ui->reward.sprite;
        // A day not yet reached keeps the plate the template gave it, in the screen's palette
        // (the picture's own white would sit under texts drawn for the card).
        if (Graphic* plate = ui->imageRewardBackground.get())
            ui->colorUnclaimed = plate->color;
        if (Text* amount = ui->textReward.get())
            amount->text = ui->reward.reward >= 1 ? std::to_string(ui->reward.reward) : UnitOf(ui->reward);
        dailyRewardsUI.emplace_back(ui);
    }
}

void DailyRewardsInterface::RemakeEntries() {
    // Drops only the references and destroys no entry object, so it relies on the grid having been
    // built anew.
    dailyRewardsUI.clear();
    if (!started_)
        return;
    CreateEntries();
    UpdateUI();
}

void DailyRewardsInterface::UpdateUI() {
    if (dailyRewards_ == nullptr)
        return;
    DailyRewards& calendar = *dailyRewards_;
    calendar.CheckRewards();
    bool isRewardAvailableNow = false;
    for (const Ref<DailyRewardUI>& ref : dailyRewardsUI) {
        DailyRewardUI* entry = ref.get();
        if (entry == nullptr)
            continue;
        // Tested first, so an open day shows as available even if it is not above lastReward. With
        // lastReward 3 and day 4 open, days 1 to 3 are claimed, 4 is available and 5 onward are
        // unreached.
        if (entry->day == calendar.availableReward) {
            entry->state = DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE;
            isRewardAvailableNow = true;
        } else if (entry->day <= calendar.lastReward) {
            entry->state = DailyRewardUI::DailyRewardState::CLAIMED;
        } else {
            entry->state = DailyRewardUI::DailyRewardState::UNCLAIMED_UNAVAILABLE;
        }
        if (Text* day = entry->textDay.get())
            day->text = Format(Translate(texts.day), std::to_string(entry->day));
        entry->Refresh();
    }
    Show(buttonClaim, isRewardAvailableNow);
    Show(buttonClose, !isRewardAvailableNow);
    if (isRewardAvailableNow) {
        Scroll();
        if (Text* due = textTimeDue.get())
            due->text = Translate(texts.claimNow);
    }
    readyToClaim = isRewardAvailableNow;
}

void DailyRewardsInterface::Scroll() {
    ScrollView* scroll = scrollRect.get();
    if (scroll == nullptr || dailyRewards_ == nullptr || dailyRewardsUI.empty())
        return;  // no days: nothing to scroll to, and nothing to divide by
    // Laid out first, so that the position is set against entries made in this same frame.
    if (Object* grid = dailyRewardsGrid.get())
        LayoutTree(*grid);
    const size_t count = dailyRewardsUI.size();
    // lastReward doubles as the zero-based index of the day after the last claimed one. With 7
    // days, 3 gives 3/7, about 0.43, and 7 is held at index 6, giving 6/7.
    const size_t index = std::min(static_cast<size_t>(std::max(dailyRewards_->lastReward, 0)), count - 1);
    scroll->SetVerticalNormalizedPosition(static_cast<float>(index) / static_cast<float>(count));
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string& /*message*/) {
    if (error || dailyRewards_ == nullptr)
        return;
    UpdateUI();
    // Decided after UpdateUI, because that call brings availableReward up to date.
    object().SetActive(dailyRewards_->keepOpen || dailyRewards_->availableReward > 0);
    Scroll();
}

void DailyRewardsInterface::Update() {
    if (dailyRewards_ == nullptr)
        return;
    // Read here too, so the countdown has this frame's time whichever component updates first.
    dailyRewards_->ReadClock();
    if (readyToClaim)
        return;
    const auto left = dailyRewards_->GetTimeDifference();
    if (left > left.zero()) {
        if (Text* due = textTimeDue.get())
            due->text = Format(Translate(texts.comeBack), CountdownText(left));
    } else {
        // UpdateUI settles the final value: if it finds no day open the flag is false again and
        // the countdown goes on next frame.
        readyToClaim = true;
        UpdateUI();
        Scroll();
    }
}

// Called from within ClaimPrize, before the day is stored and the coins arrive, so it must use the
// day passed in and not lastReward.
void DailyRewardsInterface::OnClaimPrize(int day) {
    const Reward* reward = dailyRewards_ != nullptr ? dailyRewards_->GetReward(day) : nullptr;
    if (reward == nullptr)
        return;
    Show(panelReward, true);
    Show(buttonDouble, true);
    if (Image* picture = imageReward.get())
        picture->sprite = reward->sprite;
    if (Text* text = textReward.get()) {
        text->text = reward->reward >= 1
                         ? Format(Translate(texts.gotAmount), std::to_string(reward->reward), UnitOf(*reward))
                         : Format(Translate(texts.gotUnit), UnitOf(*reward));
    }
}

void DailyRewardsInterface::Claim() {
    if (dailyRewards_ == nullptr)
        return;
    // ClaimPrize comes first because its callback fills the reward panel and its final check
    // closes the day, which UpdateUI then shows.
    dailyRewards_->ClaimPrize();
    readyToClaim = false;
    if (NotificationManagerAndroid* reminders = NotificationManagerAndroid::instance())
        reminders->DailyRewardReminder();
    UpdateUI();
}

void DailyRewardsInterface::HideRewardPanel() {
    Show(panelReward, false);
    // Without `keepOpen`, dismissing the reward takes the whole calendar down with it.
    if (dailyRewards_ != nullptr && !dailyRewards_->keepOpen)
        object().SetActive(false);
}

void DailyRewardsInterface::CloseWindow() {
    object().SetActive(false);
}

void DailyRewardsInterface::DoubleReward() {
    // Only asks for the video. The coins come through the calendar's receiver, and the button goes
    // with onDoubled, so a video without a grant leaves it up.
    if (AdsManager* ads = AdsManager::instance())
        ads->ShowDoubleDailyRewardAd();
}

}  // namespace qb
