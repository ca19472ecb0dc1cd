#pragma once
// ThemePanelManager: the theme panel. When made it writes the owned defaults ("beach_theme_bg"
// and "default_theme_monsters" = 2) and the current-theme defaults where missing, and puts
// the dark-mode switch in its on place when dark mode is on. The switch calls DarkModeEnabled
// and DarkModeDisabled.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class ToggleButton;

class ThemePanelManager : public Component {
public:
    explicit ThemePanelManager(Ref<ToggleButton> toggle) : DarkModeToggle(std::move(toggle)) {}

    Ref<ToggleButton> DarkModeToggle;

    void DarkModeEnabled();
    void DarkModeDisabled();
    void CloseThemePanel();

protected:
    void OnCreate() override;
};

}  // namespace qb
