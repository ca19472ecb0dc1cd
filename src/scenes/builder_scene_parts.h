#pragma once
// The parts of the "LevelBuilder" scene beyond its board: the editor's panels. Positions are
// canvas units relative to the canvas centre (1080 x 1920, y up).

#include "platform/ui/ui_widgets.h"

namespace qb {

class LevelBuilderBoard;

namespace builder_scene {

// The tool row (mode, undo, check, export), the five goal slots, the status line, the spawn
// values and the time cap; each press goes through the board's Edit (so Undo takes it back)
// and every change of the board refreshes them all.
void BuildEditorPanels(const Widgets& ui, Object& canvas, LevelBuilderBoard& board);

}  // namespace builder_scene
}  // namespace qb
