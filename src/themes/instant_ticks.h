#pragma once
// The text of "free_theme_start": an instant as a signed 64-bit number in decimal. The low 62
// bits count 100-nanosecond ticks since 00:00 UTC on 1 January of year 1; the top two bits
// say what kind of time it is, and we write the "local time" mark (the top bit), so the text
// begins with a minus sign. The ticks themselves are always UTC, so reading back gives the
// same absolute instant wherever and whenever it is read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/wall_clock.h"

namespace qb {

std::string EncodeInstantTicks(WallTime instant);
// The instant of a stored text; nothing for text that is not a whole decimal 64-bit number.
std::optional<WallTime> DecodeInstantTicks(std::string_view text);

}  // namespace qb
