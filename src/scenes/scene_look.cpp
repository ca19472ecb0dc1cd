#include "scenes/scene_look.h"

namespace qb {

WidgetArt GameWidgetArt() {
    return {.pill = "ui/button", .disc = "ui/button_round", .frame = "ui/panel_frame"};
}

Widgets SceneWidgets() {
    return Widgets(PaletteFor(false), GameWidgetArt());
}

}  // namespace qb
