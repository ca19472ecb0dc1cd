/*
 * Converts between an instant and the decimal text of a marked tick count. Encoding shifts the
 * epoch, masks and sets the mark; decoding masks and shifts back, so both must use the same offset
 * and mask.
 */
#include "themes/instant_ticks.h"

#include <charconv>

namespace qb {

namespace {

// Ticks from year 1 to the Unix epoch.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr uint64_t kLocalKind = 0x8000000000000000ull;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;

}  // namespace

std::string EncodeInstantTicks(WallTime instant) {
    const int64_t sinceEpoch = std::chrono::duration_cast<Ticks>(instant.time_since_epoch()).count();
    // The Unix epoch itself is written as -8602016068854775808.
    const uint64_t bits = (static_cast<uint64_t>(sinceEpoch + kTicksAtUnixEpoch) & kTicksMask) | kLocalKind;
    return std::to_string(static_cast<int64_t>(bits));
}

std::optional<WallTime> DecodeInstantTicks(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so "12x" is refused by the end test
    // and a number too large for 64 bits by the error.
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    // Dropping the top two bits makes the result independent of the mark.
    const auto ticks = static_cast<int64_t>(static_cast<uint64_t>(value) & kTicksMask);
    return WallTime(std::chrono::duration_cast<WallTime::duration>(Ticks(ticks - kTicksAtUnixEpoch)));
}

}  // namespace qb
