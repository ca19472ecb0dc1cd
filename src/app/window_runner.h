#pragma once
// The game in a window: the SDL event pump feeds the engine, frames follow the wall clock and
// are drawn on the window's renderer. Without a display it says so in one line and plays the
// headless demo instead.

#include "app/options.h"

namespace qb {

int RunWindow(const AppOptions& options);

}  // namespace qb
