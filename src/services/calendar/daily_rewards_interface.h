#pragma once
// DailyRewardsInterface: the calendar's panel, on the same object as its DailyRewards. The
// object is the panel's canvas: shown, the panel is up; hidden, it is down.
//
// Start: one entry per day of the sequence from `dayTemplate` in `dailyRewardsGrid` ("Day N"
// and the amount or the unit), then UpdateUI. When the calendar has read its clock
// (OnInitialize) the panel shows itself if `keepOpen` or a day is available.
//
// UpdateUI: checks the rewards; the available day is UNCLAIMED_AVAILABLE, days up to the last
// claimed one CLAIMED, the rest UNCLAIMED_UNAVAILABLE. The claim button shows exactly when a
// day is available, `buttonClose` exactly when none is; with one available the countdown line
// says "You can claim your reward!" and the list scrolls to the streak.
//
// Each frame while nothing is available: "Come back in HH:MM:SS for your next reward", the
// hours being those below a day; once the time is up, UpdateUI.
//
// Claim (the claim button): ClaimPrize (the reward panel shows "You got 50 coins!", or
// "You got X!" for an amount below 1), the daily-reward reminder a day later
// (NotificationManagerAndroid), UpdateUI. The reward panel's
// doubling button asks for the "Daily_Reward" video; once its grant came, the button is gone
// until the next claim, so one claim is doubled once from the panel.
//
// The texts come from `texts` through `translate` (the language table), so a change of
// language shows at the next update.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/object_template.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_text.h"
#include "services/calendar/daily_reward_ui.h"

namespace qb {

class Button;
class Image;
class ScrollView;
class Text;
class DailyRewards;

struct DailyRewardTexts {
    UiText day;        // "Day {0}"
    UiText comeBack;   // "Come back in {0} for your next reward"
    UiText claimNow;   // "You can claim your reward!"
    UiText gotAmount;  // "You got {0} {1}!"
    UiText gotUnit;    // "You got {0}!"
};

class DailyRewardsInterface : public Component {
public:
    ObjectTemplate dayTemplate;
    Ref<Object> dailyRewardsGrid;
    Ref<ScrollView> scrollRect;
    Ref<Object> panelReward;
    Ref<Text> textReward;
    Ref<Image> imageReward;
    Ref<Object> buttonClaim;
    Ref<Object> buttonClose;
    Ref<Object> buttonCloseWindow;
    Ref<Object> buttonCloseReward;
    Ref<Object> buttonDouble;
    Ref<Text> textTimeDue;
    bool readyToClaim = false;
    std::vector<Ref<DailyRewardUI>> dailyRewardsUI;

    DailyRewardTexts texts;
    // The language table's text for an entry; English when unset.
    TextLookup translate;

    void UpdateUI();
    // The day entries made again from `dayTemplate` in `dailyRewardsGrid` (after the panel's look
    // was built anew); before Start, Start makes them.
    void RemakeEntries();
    void OnClaimPrize(int day);
    void OnInitialize(bool error, const std::string& message);
    void HideRewardPanel();
    // The buttons.
    void Claim();
    void CloseWindow();
    void DoubleReward();

    // "Come back in ..."'s time: hours below a day, minutes, seconds, two digits each.
    static std::string CountdownText(std::chrono::system_clock::duration left);
    // "{0}" and "{1}" in `pattern` replaced.
    static std::string Format(std::string_view pattern, const std::string& first,
                              const std::string& second = {});

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    std::string Translate(const UiText& text) const;
    std::string UnitOf(const Reward& reward) const;
    void Scroll();
    void CreateEntries();

    DailyRewards* dailyRewards_ = nullptr;
    bool started_ = false;
};

}  // namespace qb
