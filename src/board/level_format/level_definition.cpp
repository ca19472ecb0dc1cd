/*
 * Converts between a level's number, its resource and file names, and between a column and its
 * JSON key, on text alone and without touching a file.
 */
#include "board/level_format/level_definition.h"

namespace qb {

namespace {

constexpr std::array<std::string_view, kLevelColumns> kColumnKeys = {"rowOne", "rowTwo", "rowThree",
                                                                     "rowFour"};

}  // namespace

std::string_view ColumnKey(int32_t x) {
    return kColumnKeys[static_cast<size_t>(x)];
}

std::string LevelResourceName(int32_t levelNumber) {
    return "levels/level" + std::to_string(levelNumber);
}

int32_t LevelNumberOfFileName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    constexpr std::string_view kPrefix = "level";
    constexpr std::string_view kSuffix = ".json";
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(kSuffix)) {
        return -1;
    }
    const std::string_view digits =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // Nine digits at most keep the number inside 32 bits, so the loop cannot overflow. A leading
    // zero is refused so that a number has one spelling: level7.json gives 7, level07.json gives
    // -1.
    if (digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) {
        return -1;
    }
    int32_t number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return -1;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace qb
