// The daily-reward panel: a card with the week's days in a grid (in a scroll view, so a longer
// sequence still fits), the countdown line, the claim button or a close button, and the reward
// panel that opens on a claim with the doubling video's button.
#include "scenes/daily_reward_panel.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "platform/ui/ui_widgets.h"
#include "scenes/daily_reward_texts.h"
#include "scenes/scene_look.h"
#include "services/calendar/daily_rewards.h"
#include "services/calendar/daily_rewards_interface.h"
#include "services/calendar/integration_daily_rewards.h"
#include "shell/localized_text.h"

namespace qb::home_scene {

namespace {

namespace texts = daily_reward_texts;

constexpr int kSortOrder = 100;  // over the home screen's canvas, under the toasts
constexpr Vec2 kCard{920, 1300};
constexpr Vec2 kDayCell{180, 250};
constexpr float kDaySpacing = 14;
constexpr int kColumns = 4;

ObjectTemplate DayTemplate(const Widgets& ui) {
    return [ui](Object& parent) -> Object& {
        const Palette& p = ui.palette();
        Object& day = CreateUiObject(parent, "day", {0, 0}, kDayCell);
        DailyRewardUI& entry = day.AddComponent<DailyRewardUI>();
        entry.imageRewardBackground = &ui.Plate(day, "background", {0, 0}, kDayCell, p.surface, 28, 5);
        entry.colorClaim = p.accent;
        entry.textOnClaim = p.onAccent;
        entry.textOnUnclaimed = p.onSurface;
        entry.textDay = &ui.Caption(day, "textDay", "", 38, {0, 85}, {160, 52}, p.onSurface);
        entry.imageReward = &ui.Picture(day, "imageReward", "", {0, 5}, {100, 100});
        entry.textReward = &ui.Caption(day, "textReward", "", 44, {0, -82}, {160, 56}, p.onSurface);
        Image& tick = ui.Picture(day, "claimed", "ui/icon_check", {48, -20}, {70, 70});
        entry.claimedMark = &tick.object();
        tick.object().SetActive(false);
        return day;
    };
}

// The panel that opens on a claim: the reward, the doubling video, collect.
void BuildRewardPanel(const Widgets& ui, Object& canvas, DailyRewardsInterface& panel) {
    const Palette& p = ui.palette();
    constexpr Vec2 kRewardCard{720, 980};
    const ModalParts reward = ui.ModalPanel(canvas, "panelReward", texts::kRewardTitle, kRewardCard);
    panel.panelReward = &reward.panel;
    panel.imageReward = &ui.Picture(reward.card, "imageReward", "ui/coin", {0, 120}, {220, 220});
    Text& got = ui.CardText(reward.card, "panelRewardText", "", 56, {0, -60}, {640, 90});
    panel.textReward = &got;
    const Ref<DailyRewardsInterface> self(&panel);
    panel.buttonDouble = &ui.PillButton(reward.card, "buttonDouble", texts::kDouble, {0, -200}, {460, 130},
                                        p.informative, [self] {
                                            if (DailyRewardsInterface* i = self.get())
                                                i->DoubleReward();
                                        });
    panel.buttonCloseReward = &ui.PillButton(reward.card, "buttonCloseReward", texts::kCollect, {0, -335},
                                             {460, 120}, p.positive, [self] {
                                                 if (DailyRewardsInterface* i = self.get())
                                                     i->HideRewardPanel();
                                             });
}

// The palette the panel's look was built in. The panel outlives the home screen; when dark mode
// has been switched since, the next home screen builds the look again in the new palette.
class DailyRewardLook : public Component {
public:
    const Palette* palette = nullptr;
};

// The panel's window (the card with the week, the countdown and the buttons) and its reward
// panel, in `ui`'s palette, wired to `panel`.
void BuildLook(const Widgets& ui, Object& canvas, DailyRewardsInterface& panel, size_t days) {
    const Palette& p = ui.palette();
    panel.dayTemplate = DayTemplate(ui);

    const ModalParts window = ui.ModalPanel(canvas, "dailyRewardWindow", texts::kTitle, kCard);
    window.panel.SetActive(true);  // the canvas itself is shown and hidden
    Object& card = window.card;

    Object& viewport = CreateUiObject(card, "scrollRect", {0, 170}, {780, 560});
    AddImage(viewport, "", {780, 560}, Color::Clear());
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    const int rows = (static_cast<int>(days) + kColumns - 1) / kColumns;
    Object& grid = CreateUiObject(viewport, "dailyRewardsGrid", {0, 0},
                                  {kColumns * kDayCell.x + (kColumns - 1) * kDaySpacing,
                                   static_cast<float>(rows) * (kDayCell.y + kDaySpacing) - kDaySpacing});
    GridLayoutGroup& layout = grid.AddComponent<GridLayoutGroup>();
    layout.cellSize = kDayCell;
    layout.spacing = {kDaySpacing, kDaySpacing};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = kColumns;
    layout.childAlignment = Alignment::UpperCenter;
    scroll.content = &grid;
    scroll.horizontal = false;
    panel.scrollRect = &scroll;
    panel.dailyRewardsGrid = &grid;

    Text& due = ui.CardText(card, "textTimeDue", "", 46, {0, -250}, {840, 80});
    panel.textTimeDue = &due;

    const Ref<DailyRewardsInterface> self(&panel);
    const auto call = [self](void (DailyRewardsInterface::*action)()) {
        return [self, action] {
            if (DailyRewardsInterface* i = self.get())
                (i->*action)();
        };
    };
    panel.buttonClaim = &ui.PillButton(card, "buttonClaim", texts::kClaim, {0, -430}, {480, 150}, p.accent,
                                       call(&DailyRewardsInterface::Claim));
    panel.buttonClose = &ui.PillButton(card, "buttonClose", texts::kClose, {0, -430}, {480, 150}, p.plate,
                                       call(&DailyRewardsInterface::CloseWindow));
    panel.buttonCloseWindow =
        &ui.RoundButton(card, "buttonCloseWindow", "ui/icon_close", {kCard.x / 2 - 80, kCard.y / 2 - 75}, 120,
                        p.negative, call(&DailyRewardsInterface::CloseWindow));
    BuildRewardPanel(ui, canvas, panel);
    canvas.GetComponent<DailyRewardLook>()->palette = &p;
}

// The live panel's look built again in the current palette: the calendar, its state and what is
// shown stay; only the pictures and texts are made anew.
void RestyleIfPaletteChanged(Object& canvas) {
    DailyRewardLook* look = canvas.GetComponent<DailyRewardLook>();
    DailyRewardsInterface* panel = canvas.GetComponent<DailyRewardsInterface>();
    DailyRewards* calendar = canvas.GetComponent<DailyRewards>();
    const Widgets ui = SceneWidgets();
    if (look == nullptr || panel == nullptr || calendar == nullptr || look->palette == &ui.palette())
        return;
    const Object* reward = panel->panelReward.get();
    const bool rewardShown = reward != nullptr && reward->activeSelf();
    const bool doubleShown = panel->buttonDouble && panel->buttonDouble->activeSelf();
    const std::string rewardText = panel->textReward ? panel->textReward->text : std::string();
    const std::string rewardSprite = panel->imageReward ? panel->imageReward->sprite : std::string();
    Engine& engine = canvas.engine();
    for (const char* part : {"dailyRewardWindow", "panelReward"})
        if (Object* old = canvas.FindChild(part))
            engine.Destroy(*old);
    BuildLook(ui, canvas, *panel, calendar->rewards.size());
    panel->panelReward->SetActive(rewardShown);
    panel->buttonDouble->SetActive(doubleShown);
    panel->textReward->text = rewardText;
    if (!rewardSprite.empty())
        panel->imageReward->sprite = rewardSprite;
    panel->RemakeEntries();
}

}  // namespace

Object& BuildDailyRewardPanel(Engine& engine) {
    const Widgets ui = SceneWidgets();
    Object& canvas = CreateCanvas(engine, "DailyRewards", kSortOrder);
    DailyRewards& calendar = canvas.AddComponent<DailyRewards>();
    if (DailyRewards::instance() != &calendar)
        return DailyRewards::instance()->object();  // a copy: it is going, the live one stays
    for (const DailyRewardDay& day : kDailyRewardWeek)
        calendar.rewards.push_back(
            {std::string(texts::kCoins.english), day.coins, "ui/coin", std::string(texts::kCoins.key)});

    DailyRewardsInterface& panel = canvas.AddComponent<DailyRewardsInterface>();
    canvas.AddComponent<IntegrationDailyRewards>();
    canvas.AddComponent<DailyRewardLook>();
    panel.texts = {texts::kDay, texts::kComeBack, texts::kClaimNow, texts::kGotAmount, texts::kGotUnit};
    panel.translate = Translated;
    BuildLook(ui, canvas, panel, calendar.rewards.size());

    // Hidden until the home screen shows it; the calendar starts when first shown.
    canvas.SetActive(false);
    return canvas;
}

Object& EnsureDailyRewardPanel(Engine& engine) {
    if (DailyRewards* live = DailyRewards::instance()) {
        RestyleIfPaletteChanged(live->object());
        return live->object();
    }
    return BuildDailyRewardPanel(engine);
}

}  // namespace qb::home_scene
