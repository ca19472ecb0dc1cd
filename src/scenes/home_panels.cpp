/*
 * Builds the home screen's modal cards and hands them to the controller, which opens and closes
 * them. BuildHomePanels runs one builder per card, and each returns its panel for a field of
 * HomeScreenButton. Most button actions go through Call, so a press does nothing once its
 * component is gone. The menu card also binds its switches to MenuHome. Both components must exist
 * beforehand, and LocalizeKeyedLabels has to run afterwards to reach the labels made here.
 */
#include "scenes/home_panels.h"

#include <string>

#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_widgets.h"
#include "scenes/coin_shop_panel.h"
#include "scenes/home_parts.h"
#include "scenes/home_texts.h"
#include "shell/home_screen_button.h"
#include "shell/languages.h"
#include "shell/settings_menu.h"

namespace qb::home_scene {

namespace {

namespace texts = home_texts;

void CloseButton(const Widgets& ui, Object& panel, Vec2 card, std::function<void()> onClick) {
    // Positions count from the card's centre, so a 760 by 1050 card puts the button at (300, 450),
    // near the top right corner. The name follows the panel, as in "menuPanelClose".
    ui.RoundButton(panel, panel.name() + "Close", "ui/icon_close", {card.x / 2 - 80, card.y / 2 - 75}, 120,
                   ui.palette().negative, std::move(onClick));
}

// A round button with a caption under it, on a card.
Object& CardRound(const Widgets& ui, Object& parent, std::string name, std::string icon, Vec2 position,
                  Color fill, std::function<void()> onClick, const UiText& caption) {
    Object& button =
        ui.RoundButton(parent, std::move(name), std::move(icon), position, 160, fill, std::move(onClick));
    // -112 is half the button's 160 plus 32, the same gap as in BuildSwitchRow. It has to change
    // along with the size.
    ui.Caption(button, "caption", caption, 40, {0, -112}, {220, 56}, ui.palette().onSurface);
    return button;
}

// The switches act on the menu component, while every other button here calls the controller.
Object& BuildMenu(const Widgets& ui, Object& canvas, HomeScreenButton& home, MenuHome& menu) {
    constexpr Vec2 kCard{760, 1050};
    const Palette& p = ui.palette();
    Object& panel = ui.ModalPanel(canvas, "menuPanel", texts::kMenuTitle, kCard).panel;
    // The spacing of 230 puts the switches in the same columns as the round buttons at -230, 0 and
    // 230 below.
    BuildSwitchRow(ui, panel, menu, {texts::kMusic, texts::kSound, texts::kVibration}, 250, 160, 230);
    ui.PillButton(panel, "languageButton", texts::kLanguage, {0, 30}, {520, 150}, p.informative,
                  Call(home, &HomeScreenButton::ShowLanguage));
    CardRound(ui, panel, "rateButton", "ui/icon_rate", {-230, -220}, p.accent,
              Call(home, &HomeScreenButton::RateApp), texts::kRate);
    CardRound(ui, panel, "privacyButton", "ui/icon_privacy", {0, -220}, p.positive,
              Call(home, &HomeScreenButton::PrivacyPolicy), texts::kPrivacy);
    CardRound(ui, panel, "feedbackButton", "ui/icon_mail", {230, -220}, p.negative,
              Call(home, &HomeScreenButton::FeedBack), texts::kFeedback);
    CloseButton(ui, panel, kCard, Call(home, &HomeScreenButton::closeButton));
    return panel;
}

// The card comes from the builder that the level maps use too; only the texts and the close action
// are the home screen's own.
Object& BuildShop(const Widgets& ui, Object& canvas, HomeScreenButton& home) {
    return BuildCoinShopPanel(ui, canvas, {texts::kShopTitle, texts::kShopHint, texts::kShopVideo},
                              Call(home, &HomeScreenButton::shopCloseButton));
}

Object& BuildLanguages(const Widgets& ui, Object& canvas, HomeScreenButton& home) {
    constexpr Vec2 kCard{760, 1050};
    Object& panel = ui.ModalPanel(canvas, "LanguagePanel", texts::kLanguageTitle, kCard).panel;
    // Buttons are 150 high and 190 apart, leaving gaps of 40. The rows fall at 170, -20, -210 and
    // -400; a fifth at -590 would lie beyond the card's lower edge at -525.
    float y = 170;
    int index = 0;
    // The actions run on a later press, so they hold a Ref that can be tested instead of a plain
    // reference.
    Ref<HomeScreenButton> controller(&home);
    for (const Language& language : ShippedLanguages()) {
        // An owned copy, so the action does not depend on the language entry's storage.
        const std::string file(language.file);
        ui.PillButton(panel, "languageButton" + std::to_string(index++), std::string(language.name), {0, y},
                      {520, 150}, ui.palette().informative, [file, controller] {
                          // The choice comes before the check, so it takes effect even if the
                          // controller is gone; only closing the panel needs it.
                          ChooseLanguage(file);
                          if (HomeScreenButton* h = controller.get())
                              h->CloseLanguagePanel();
                      });
        y -= 190;
    }
    CloseButton(ui, panel, kCard, Call(home, &HomeScreenButton::CloseLanguagePanel));
    return panel;
}

// This card has no corner close button: the Stay button takes that role.
Object& BuildQuit(const Widgets& ui, Object& canvas, HomeScreenButton& home) {
    constexpr Vec2 kCard{760, 950};
    const Palette& p = ui.palette();
    Object& panel = ui.ModalPanel(canvas, "quitPanel", texts::kQuitTitle, kCard).panel;
    ui.CardText(panel, "quitQuestion", texts::kQuitQuestion, 46, {0, 40}, {620, 150});
    // At 270 wide and centred on -150 and 150, the two answers leave a gap of 30 between them.
    ui.PillButton(panel, "quitYesButton", texts::kQuitYes, {-150, -180}, {270, 140}, p.negative,
                  Call(home, &HomeScreenButton::QuitGame));
    ui.PillButton(panel, "quitNoButton", texts::kQuitNo, {150, -180}, {270, 140}, p.positive,
                  Call(home, &HomeScreenButton::StayInGame));
    return panel;
}

}  // namespace

void BuildHomePanels(const Widgets& ui, Object& canvas, HomeScreenButton& home, MenuHome& menu) {
    home.menuPanel = &BuildMenu(ui, canvas, home, menu);
    home.shopPanel = &BuildShop(ui, canvas, home);
    home.LanguagePanel = &BuildLanguages(ui, canvas, home);
    home.quitPanel = &BuildQuit(ui, canvas, home);
}

}  // namespace qb::home_scene
