#pragma once
// "UiShowcase": one screen with every piece the interface layer draws, for looking at the
// renderer (docs/ui-showcase.png) and for the window test.

namespace qb {

class Engine;

void BuildUiShowcaseScene(Engine& engine);

}  // namespace qb
