/*
 * Builds widgets from fixed art paths and the palette that the saved dark-mode switch picks at
 * each call.
 */
#include "scenes/scene_look.h"

#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

WidgetArt GameWidgetArt() {
    return {.pill = "ui/button", .disc = "ui/button_round", .frame = "ui/panel_frame"};
}

Widgets SceneWidgets() {
    return Widgets(PaletteFor(SwitchOn(Constants::PREFS_DARK_MODE)), GameWidgetArt());
}

}  // namespace qb
