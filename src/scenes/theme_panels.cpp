#include "scenes/theme_panels.h"

#include <string>

#include "effects/fade_in_when_shown.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "platform/ui/ui_widgets.h"
#include "progress/constants.h"
#include "progress/prefs.h"
#include "progress/scene_names.h"
#include "scenes/home_parts.h"
#include "scenes/theme_texts.h"
#include "shell/home_screen_button.h"
#include "themes/free_theme_manager.h"
#include "themes/scenery_tint.h"
#include "themes/theme_applier_home.h"
#include "themes/theme_catalogue.h"
#include "themes/theme_item_script.h"
#include "themes/theme_manager.h"
#include "themes/theme_panel_manager.h"
#include "themes/toggle_button.h"

namespace qb::home_scene {

namespace {

namespace texts = theme_texts;

constexpr Vec2 kCard{1000, 1780};
constexpr Vec2 kCell{262, 272};
constexpr float kColumnStep = 278;
constexpr float kRowGap = 8;
constexpr float kSectionGap = 30;

// The card's frame picture stretches with the card, its top border too (56 of its 960 units):
// on this tall card the title comes down by as much as the border grew over the usual card's
// (1050 units, title 145 below its top), so it keeps the same margin as the other titles.
constexpr float kFrameTopShare = 56.0f / 960;
constexpr float kUsualCardHeight = 1050;
constexpr float kUsualTitleDrop = 145;
constexpr float kTitleY = kCard.y / 2 - (kUsualTitleDrop + (kCard.y - kUsualCardHeight) * kFrameTopShare);
// The first heading keeps the distance below the title the first layout had.
constexpr float kFirstHeadingY = kTitleY - 95;

// Prices in coins: a first run's 1400 buys one of either kind.
constexpr int kBackgroundPrice = 800;
constexpr int kMonsterPrice = 1200;

struct Entry {
    const UiText& name;
    int value;
};

constexpr Entry kBackgroundEntries[] = {{texts::kBeach, 0},
                                        {texts::kVolcano, 1},
                                        {texts::kDesert, 2},
                                        {texts::kChinese, 3},
                                        {texts::kDarkCastle, 4}};
constexpr Entry kMonsterEntries[] = {{texts::kClassic, 0}, {texts::kBeach, 1},   {texts::kVolcano, 2},
                                     {texts::kDesert, 3},  {texts::kChinese, 4}, {texts::kDarkCastle, 5}};

// The monster each set's preview shows.
constexpr int kPreviewValue = 64;

// One item: a preview, its name and, by status, the price button, the apply button or the
// "in use" plate.
ThemeItemScript& BuildItem(const Widgets& ui, Object& parent, ThemeType type, const Entry& entry, Vec2 at) {
    const Palette& p = ui.palette();
    const std::string key(themes::ItemKey(type, entry.value, entry.value));
    Object& cell = CreateUiObject(parent, key, at, kCell);
    ui.Plate(cell, "well", {0, 0}, kCell, p.plateDeep.WithAlpha(0.18f), 36);
    const std::string preview = type == ThemeType::Background
                                    ? themes::BackgroundSprite(key)
                                    : "monsters/" + std::string(themes::MonsterSetFolder(key)) + "/monster_" +
                                          std::to_string(kPreviewValue);
    const Vec2 previewSize = type == ThemeType::Background ? Vec2{100, 160} : Vec2{160, 160};
    ui.Picture(cell, "preview", preview, {0, 58}, previewSize);
    ui.Caption(cell, "name", entry.name, 40, {0, -46}, {250, 50}, p.onSurface);

    ThemeItemScript& item = cell.AddComponent<ThemeItemScript>();
    item.Type = type;
    item.BackgroundTheme = static_cast<BackgroundThemes>(type == ThemeType::Background ? entry.value : 0);
    item.MonsterTheme = static_cast<MonsterThemes>(type == ThemeType::Monster ? entry.value : 0);
    item.CoinsToUnlock = type == ThemeType::Background ? kBackgroundPrice : kMonsterPrice;

    constexpr Vec2 kControlAt{0, -100};
    constexpr Vec2 kControl{230, 76};
    Object& buy = ui.PillButton(cell, key + "_buy", "", kControlAt, kControl, p.accent,
                                Call(item, &ThemeItemScript::PurchaseTheme));
    ui.Picture(buy, "coin", "ui/coin", {-72, 2}, {56, 56});
    item.coinsText = &ui.Caption(buy, "price", "0", 44, {30, 2}, {150, 60}, p.onAccent);
    item.ApplyButton = &ui.PillButton(cell, key + "_apply", texts::kApply, kControlAt, kControl, p.positive,
                                      Call(item, &ThemeItemScript::ApplyTheme));
    Object& active = ui.Plate(cell, key + "_active", kControlAt, kControl, p.plate, 40).object();
    ui.Caption(active, "caption", texts::kInUse, 40, {0, 2}, {230, 60}, p.onPlate);
    item.PurchaseOverlay = &buy;
    item.ActiveOverlay = &active;
    return item;
}

template <size_t N>
float BuildSection(const Widgets& ui, Object& panel, const UiText& heading, ThemeType type,
                   const Entry (&entries)[N], float top) {
    ui.Caption(panel, std::string(heading.key), heading, 54, {0, top}, {800, 64}, ui.palette().onSurface);
    float y = top - 52 - kCell.y / 2;
    for (size_t i = 0; i < N; ++i) {
        const size_t column = i % 3;
        if (i > 0 && column == 0)
            y -= kCell.y + kRowGap;
        BuildItem(ui, panel, type, entries[i], {(static_cast<float>(column) - 1) * kColumnStep, y});
    }
    return y - kCell.y / 2;
}

// Off: a dark track with the knob on the left showing a sun; on: a green track with the knob
// on the right showing a moon. Colour, place and picture all change, in either palette.
ToggleButton& BuildDarkModeSwitch(const Widgets& ui, Object& panel, float y) {
    const Palette& p = ui.palette();
    ui.Caption(panel, "darkModeLabel", texts::kDarkMode, 50, {-150, y}, {420, 70}, p.onSurface);
    Object& track = CreateUiObject(panel, "DarkModeToggle", {200, y}, {200, 100});
    RoundedPanel& trackFill = AddRoundedPanel(track, p.plateDeep, 50, 5, p.surfaceEdge);
    Object& knob = CreateUiObject(track, "ToggleCircle", {-ToggleButton::kTravel / 2, 0}, {84, 84});
    AddRoundedPanel(knob, p.onPlate, 42, 4, p.surfaceEdge);
    Image& icon = ui.Picture(knob, "icon", "ui/icon_sun", {0, 0}, {60, 60});
    ToggleButton& toggle = track.AddComponent<ToggleButton>(Ref<Object>(&knob));
    Ref<RoundedPanel> fill(&trackFill);
    Ref<Image> picture(&icon);
    const Color off = p.plateDeep;
    const Color on = p.positive;
    toggle.ShowState = [fill, picture, off, on](bool active) {
        if (RoundedPanel* f = fill.get())
            f->color = active ? on : off;
        if (Image* i = picture.get())
            i->sprite = active ? "ui/icon_moon" : "ui/icon_sun";
    };
    AddButton(track, Call(toggle, &ToggleButton::ToggleState));
    return toggle;
}

Object& BuildThemePanel(const Widgets& ui, Object& canvas, HomeScreenButton& home) {
    const ModalParts parts = ui.ModalPanel(canvas, "themePanel", texts::kTitle, kCard);
    Object& panel = parts.panel;
    parts.title.object().localPosition.y = kTitleY;
    const float afterBackgrounds = BuildSection(ui, panel, texts::kBackgrounds, ThemeType::Background,
                                                kBackgroundEntries, kFirstHeadingY);
    const float afterMonsters = BuildSection(ui, panel, texts::kMonsters, ThemeType::Monster, kMonsterEntries,
                                             afterBackgrounds - kSectionGap);
    ToggleButton& toggle = BuildDarkModeSwitch(ui, panel, afterMonsters - 66);

    ThemePanelManager& themePanel = panel.AddComponent<ThemePanelManager>(Ref<ToggleButton>(&toggle));
    toggle.EnabledCallback = Call(themePanel, &ThemePanelManager::DarkModeEnabled);
    toggle.DisabledCallback = Call(themePanel, &ThemePanelManager::DarkModeDisabled);
    // The screen was built in one palette; closing the panel after the switch moved builds it
    // again in the other, so dark mode shows at once rather than on the next screen.
    const bool builtDark = &ui.palette() == &PaletteFor(true);
    Ref<ThemePanelManager> manager(&themePanel);
    Engine* engine = &canvas.engine();
    const std::function<void()> close = [manager, engine, builtDark] {
        ThemePanelManager* m = manager.get();
        if (m == nullptr)
            return;
        m->CloseThemePanel();
        if (SwitchOn(Constants::PREFS_DARK_MODE) != builtDark)
            engine->LoadScene(std::string(scene_names::kHomeScreen));
    };
    ui.RoundButton(panel, "themePanelClose", "ui/icon_close", {kCard.x / 2 - 80, kCard.y / 2 - 75}, 120,
                   ui.palette().negative, close);
    home.CloseOnBack(&panel, close);
    return panel;
}

void BuildFreeTheme(Engine& engine, const Widgets& ui, Object& canvas, HomeScreenButton& home) {
    constexpr Vec2 kOfferCard{760, 900};
    const Palette& p = ui.palette();
    Object& offer = ui.ModalPanel(canvas, "FreeThemePanel", texts::kFreeTitle, kOfferCard).panel;
    // It comes up by itself, maybe as the player taps something under it: it fades in and
    // takes touches only once fully shown.
    offer.AddComponent<FadeInWhenShown>();
    FreeThemeManager& free = engine.CreateObject("FreeThemeManager").AddComponent<FreeThemeManager>();
    free.FreeThemePanel = &offer;
    free.DailyRewardUI = home.DailyRewardsObject;
    ui.Picture(offer, "offerMonster", "monsters/volcano/monster_256", {-150, 130}, {200, 200});
    ui.Picture(offer, "offerBackground", "backgrounds/chinese", {150, 130}, {120, 200});
    ui.CardText(offer, "offerText", texts::kFreeText, 44, {0, -70}, {640, 160});
    ui.PillButton(offer, "freeThemeAccept", texts::kFreeAccept, {0, -250}, {420, 150}, p.positive,
                  Call(free, &FreeThemeManager::UnlockRandomThemeForTenMinutes));
    ui.RoundButton(offer, "freeThemeClose", "ui/icon_close", {kOfferCard.x / 2 - 80, kOfferCard.y / 2 - 75},
                   120, p.negative, Call(free, &FreeThemeManager::ClosePanel));
    home.CloseOnBack(&offer, Call(free, &FreeThemeManager::ClosePanel));
}

}  // namespace

void BuildThemePanels(Engine& engine, const Widgets& ui, Object& canvas, HomeScreenButton& home,
                      Image& homeMonster) {
    if (Object* applierObject = engine.Find(ThemeApplierHome::kObjectName)) {
        ThemeApplierHome& applier = applierObject->AddComponent<ThemeApplierHome>();
        applier.BackgroundImage = applierObject->GetComponent<SpriteRenderer>();
        applier.HomeMonster = &homeMonster;
        applier.tint = SceneryTint(&ui.palette() == &PaletteFor(true));
    }
    home.themePanel = &BuildThemePanel(ui, canvas, home);
    BuildFreeTheme(engine, ui, canvas, home);
}

}  // namespace qb::home_scene
