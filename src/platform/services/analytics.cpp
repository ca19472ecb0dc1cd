#include "platform/services/analytics.h"

#include <charconv>
#include <cmath>

namespace qb {
namespace {

// Shortest text that reads back as the same number.
template <typename Number>
std::string ShortestText(Number value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string AnalyticsParameter::ValueText() const {
    if (type == Type::Integer) {
        return ShortestText(integer);
    }
    // The game keeps times as floats and widens them when it logs; print those as the float
    // they were, so a reader sees 12.3 where the game had 12.3f.
    const bool fitsFloat = std::isfinite(real) && std::fabs(real) <= 3.0e38;
    if (fitsFloat && static_cast<double>(static_cast<float>(real)) == real) {
        return ShortestText(static_cast<float>(real));
    }
    return ShortestText(real);
}

}  // namespace qb
