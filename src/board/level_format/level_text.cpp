/*
 * Turns level text into a LevelDefinition and back. Parsing first needs one valid JSON object,
 * then reads it field by field; the helpers add what they find to a shared FaultList and reading
 * goes on, so one pass can report several faults. The definition is handed out only when that list
 * is still empty at the end. Strict and lenient reading differ only in whether unknown and missing
 * fields are faults; a field that is present must have the right kind in both. Values are checked
 * here for kind, size and range, not against the level rules.
 */
#include "board/level_format/level_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace qb {

namespace {

using Json = nlohmann::json;

// Must name each key that ParseLevelText reads: a key read there but absent here would be reported
// as unknown in a strict reading.
constexpr std::array<std::string_view, 10> kKnownKeys = {
    "level",  "initialMonsters", "monsterCount", "monsterTypes", "timeCap",
    "rowOne", "rowTwo",          "rowThree",     "rowFour",      "bossLevel"};

const char* JsonKind(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_float:
            return "a fraction";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        default:
            return "an unexpected value";
    }
}

// Collects the faults of one text, each prefixed with its source.
class FaultList {
public:
    explicit FaultList(std::string_view source) : source_(source) {}

    void Add(const std::string& why) { faults_.push_back(source_ + ": " + why); }
    bool Empty() const { return faults_.empty(); }
    // Moves the list out, so it is the last call on a FaultList; ParseLevelText asks Empty before
    // it.
    std::vector<std::string> Take() { return std::move(faults_); }

private:
    std::string source_;
    std::vector<std::string> faults_;
};

// A JSON integer that fits in 32 bits; a fraction like 2.0 is refused.
bool ReadInt(const Json& value, const std::string& where, FaultList& faults, int32_t& out) {
    if (!value.is_number_integer()) {
        faults.Add(where + " must be an integer, found " + JsonKind(value));
        return false;
    }
    // The parser stores non-negative integers as unsigned and negative ones as signed, and each is
    // compared in its own type. Read as signed, 18446744073709551615 would turn into -1 and seem
    // to fit.
    const bool fits =
        value.is_number_unsigned()
            ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
            : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                  value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) {
        faults.Add(where + " does not fit in a 32-bit integer");
        return false;
    }
    out = static_cast<int32_t>(value.get<int64_t>());
    return true;
}

bool ReadIntArray(const Json& value, const std::string& key, std::optional<size_t> requiredSize,
                  FaultList& faults, std::vector<int32_t>& out) {
    if (!value.is_array()) {
        faults.Add(key + " must be an array of integers, found " + JsonKind(value));
        return false;
    }
    if (requiredSize && value.size() != *requiredSize) {
        faults.Add(key + " must have " + std::to_string(*requiredSize) + " entries, has " +
                   std::to_string(value.size()));
        return false;
    }
    bool ok = true;
    out.clear();
    for (size_t i = 0; i < value.size(); ++i) {
        int32_t entry = 0;
        // ReadInt stands left of && so that it runs for each entry even after one has failed; [2,
        // "a", 4.5] reports both entry 1 and entry 2.
        ok = ReadInt(value[i], key + "[" + std::to_string(i) + "]", faults, entry) && ok;
        // A refused entry is stored as 0 to keep the positions; the false result tells the caller
        // not to use the values.
        out.push_back(entry);
    }
    return ok;
}

// Reads into a temporary vector and copies only when the size is exactly N and each entry is good,
// so `out` keeps its former values on a fault and the copy cannot run past its end.
template <size_t N>
void ReadFixedArray(const Json& value, const std::string& key, FaultList& faults,
                    std::array<int32_t, N>& out) {
    std::vector<int32_t> entries;
    if (ReadIntArray(value, key, N, faults, entries)) {
        std::copy(entries.begin(), entries.end(), out.begin());
    }
}

// The value of a key, or nullptr when it is missing (a fault when the reading is strict).
const Json* Field(const Json& object, std::string_view key, bool required, FaultList& faults) {
    const auto it = object.find(key);
    if (it == object.end()) {
        if (required) {
            faults.Add("missing field \"" + std::string(key) + "\"");
        }
        return nullptr;
    }
    return &*it;
}

void ReportUnknownKeys(const Json& object, FaultList& faults) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const std::string_view key : kKnownKeys) {
            known = known || it.key() == key;
        }
        if (!known) {
            faults.Add("unknown field \"" + it.key() + "\" (the game ignores it; a misspelt name?)");
        }
    }
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is for people.
// Bytes outside printable ASCII become '?', so a log line stays one readable line.
std::string ReadableParseError(const std::string& what) {
    const size_t close = what.find("] ");
    std::string message = close == std::string::npos ? what : what.substr(close + 2);
    for (char& c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f) {
            c = '?';
        }
    }
    return message;
}

// Serves both the spawn vector and the fixed arrays; an empty one is written as [].
template <class Values>
void WriteArray(std::ostringstream& out, const Values& values) {
    out << '[';
    for (size_t i = 0; i < values.size(); ++i) {
        out << (i == 0 ? "" : ", ") << values[i];
    }
    out << ']';
}

}  // namespace

LevelParse ParseLevelText(std::string_view text, std::string_view source, LevelReading reading) {
    const bool strict = reading == LevelReading::Strict;
    FaultList faults(source);
    LevelParse result;

    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // Catching the library's base exception also covers a number too large for a double, such
        // as 1e999, which is thrown as out of range and not as a parse error. There is no tree to
        // read after either, so this is the only fault returned.
        faults.Add("not valid JSON: " + ReadableParseError(error.what()));
        result.faults = faults.Take();
        return result;
    }
    if (!root.is_object()) {
        faults.Add(std::string("the definition must be one JSON object, found ") + JsonKind(root));
        result.faults = faults.Take();
        return result;
    }
    if (strict) {
        ReportUnknownKeys(root, faults);
    }

    LevelDefinition definition;
    // The results of the readers can be ignored because the fault list decides at the end. In a
    // lenient reading a missing field keeps its default: without monsterCount, for example, all
    // five goal slots are unused.
    if (const Json* level = Field(root, "level", strict, faults)) {
        ReadInt(*level, "level", faults, definition.level);
    }
    if (const Json* spawns = Field(root, "initialMonsters", strict, faults)) {
        ReadIntArray(*spawns, "initialMonsters", std::nullopt, faults, definition.initialMonsters);
    }
    if (const Json* counts = Field(root, "monsterCount", strict, faults)) {
        ReadFixedArray(*counts, "monsterCount", faults, definition.monsterCount);
    }
    if (const Json* types = Field(root, "monsterTypes", strict, faults)) {
        ReadFixedArray(*types, "monsterTypes", faults, definition.monsterTypes);
    }
    if (const Json* timeCap = Field(root, "timeCap", strict, faults)) {
        if (timeCap->is_number()) {
            // Beyond a float's range reads as infinite, which the rules refuse by name.
            const double seconds = timeCap->get<double>();
            // The range is tested before the cast because converting a double outside a float's
            // range is undefined. 1e39 becomes infinity and -1e39 minus infinity, as copysign
            // keeps the sign.
            definition.timeCap = std::abs(seconds) <= std::numeric_limits<float>::max()
                                     ? static_cast<float>(seconds)
                                     : std::copysign(std::numeric_limits<float>::infinity(), seconds);
        } else {
            faults.Add(std::string("timeCap must be a number of seconds, found ") + JsonKind(*timeCap));
        }
    }
    for (int32_t x = 0; x < kLevelColumns; ++x) {
        const std::string key(ColumnKey(x));
        if (const Json* column = Field(root, key, strict, faults)) {
            ReadFixedArray(*column, key, faults, definition.columns[static_cast<size_t>(x)]);
        }
    }
    // Optional even in a strict reading, where its absence means false; a value that is not a
    // boolean is a fault in both readings.
    if (const Json* boss = Field(root, "bossLevel", false, faults)) {
        if (boss->is_boolean()) {
            definition.bossLevel = boss->get<bool>();
        } else {
            faults.Add(std::string("bossLevel must be true or false, found ") + JsonKind(*boss));
        }
    }

    // One fault is enough to withhold the whole definition, so a caller does not get one with some
    // fields silently left at their defaults.
    if (faults.Empty()) {
        result.definition = std::move(definition);
    }
    result.faults = faults.Take();
    return result;
}

// The path doubles as the source, so each fault line begins with it. An unreadable file comes back
// as a fault like any other, with no definition.
LevelParse ReadLevelFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LevelParse result;
        result.faults.push_back(path + ": cannot be read (" + std::strerror(errno) + ")");
        return result;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseLevelText(text, path, LevelReading::Strict);
}

// Writes all ten known keys, bossLevel included, so a strict reading finds none missing and none
// unknown. timeCap must be finite: to_chars would write infinity as inf, which is not JSON.
std::string FormatLevelText(const LevelDefinition& definition) {
    std::ostringstream out;
    out << "{\n  \"level\": " << definition.level << ",\n  \"initialMonsters\": ";
    WriteArray(out, definition.initialMonsters);
    out << ",\n  \"monsterCount\": ";
    WriteArray(out, definition.monsterCount);
    out << ",\n  \"monsterTypes\": ";
    WriteArray(out, definition.monsterTypes);
    // The shortest text that reads back as the same float: 180, 42.5.
    std::array<char, 32> seconds;
    const auto written = std::to_chars(seconds.data(), seconds.data() + seconds.size(), definition.timeCap);
    // to_chars leaves no terminating zero, so the view ends at the pointer it returned.
    out << ",\n  \"timeCap\": " << std::string_view(seconds.data(), written.ptr);
    for (int32_t x = 0; x < kLevelColumns; ++x) {
        out << ",\n  \"" << ColumnKey(x) << "\": ";
        WriteArray(out, definition.Column(x));
    }
    out << ",\n  \"bossLevel\": " << (definition.bossLevel ? "true" : "false") << "\n}\n";
    return out.str();
}

}  // namespace qb
