/*
 * Prepares the preferences the theme panel relies on and ties its dark-mode switch to
 * ThemeManager. The defaults are written first, then the switch is matched to the loaded flag;
 * later flips reach the manager, which stores them.
 */
#include "themes/theme_panel_manager.h"

#include "platform/core/object.h"
#include "progress/constants.h"
#include "progress/prefs.h"
#include "themes/theme_applier_home.h"
#include "themes/theme_catalogue.h"
#include "themes/theme_manager.h"
#include "themes/toggle_button.h"

namespace qb {

void ThemePanelManager::OnCreate() {
    PreferenceStore& prefs = Prefs();
    for (std::string_view key : {Constants::PREFS_BEACH_THEME_BG, Constants::PREFS_DEFAULT_THEME_MONSTERS}) {
        if (!prefs.HasKey(key))
            prefs.SetInt(key, themes::kStatusOwned);
    }
    ThemeApplierHome::WriteCurrentDefaults();
    const ThemeManager* manager = ThemeManager::instance();
    ToggleButton* toggle = DarkModeToggle.get();
    // ToggleState flips whatever state it finds, so a switch already on must be left alone or it
    // would go off.
    if (manager != nullptr && manager->DARK_MODE() && toggle != nullptr && !toggle->Active())
        toggle->ToggleState();
}

void ThemePanelManager::DarkModeEnabled() {
    if (ThemeManager* manager = ThemeManager::instance())
        manager->SetDARK_MODE(true);
}

void ThemePanelManager::DarkModeDisabled() {
    if (ThemeManager* manager = ThemeManager::instance())
        manager->SetDARK_MODE(false);
}

void ThemePanelManager::CloseThemePanel() {
    object().SetActive(false);
}

}  // namespace qb
