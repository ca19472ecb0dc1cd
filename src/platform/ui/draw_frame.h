#pragma once
// Drawing a frame.
//
// DrawFrame, after the engine's Step:
//   1. labels that fit their width to their text are measured, then every layout group that
//      needs it lays out (parents before children);
//   2. the frame is cleared to the main camera's background colour (black without a camera);
//   3. world sprites are drawn through the main camera (see sprite_renderer.h);
//   4. every canvas is drawn, in sort order, following its tree: an object's graphics in
//      component order, then its children in child order, so a child covers its parent and a
//      later sibling an earlier one. Inactive objects, disabled graphics and subtrees whose
//      canvas-group opacity is 0 are skipped; sizes carry the world scale; a scroll view clips
//      its subtree to its viewport; a pressed button draws its subtree shrunk (button.h).

namespace qb {

class Engine;
class RenderDevice;

void DrawFrame(Engine& engine, RenderDevice& device);

// Step 1 alone: fitted labels are measured when a device is given.
void UpdateLayouts(Engine& engine, RenderDevice* measure);

}  // namespace qb
