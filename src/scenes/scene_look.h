#pragma once
// The look every scene builds with: the interface widgets in the current palette, with the
// game's art for buttons and cards.
//
// Dark mode and themes change what SceneWidgets() hands out; the builders only ever ask it.

#include "platform/ui/ui_widgets.h"

namespace qb {

// The game's pictures for pill buttons, round buttons and modal cards.
WidgetArt GameWidgetArt();

// The widgets of the scene being built. Call it once per scene build.
Widgets SceneWidgets();

}  // namespace qb
