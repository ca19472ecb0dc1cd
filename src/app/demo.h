#pragma once
// The play command on a machine without a display: a short game played headless by a simple
// bot, a screenshot written, and a summary printed.

#include "app/options.h"

namespace qb {

int RunDemo(const AppOptions& options);

}  // namespace qb
