#pragma once
// The calendar's stored time: the round-trip form "2026-03-29T03:30:00.0000000+02:00" (ISO 8601,
// seven fraction digits, the local offset from UTC at that instant). The offset keeps the text
// readable as local time; the instant it names is what the calendar compares.

#include <string>

#include "platform/core/wall_clock.h"

namespace qb {

std::string RoundTripText(WallTime time);

}  // namespace qb
