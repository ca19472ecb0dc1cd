#pragma once
// A level definition read from its JSON text, and written back as the data files hold it.
//
//   LevelParse parse = ParseLevelText(text, "levels/level12", LevelReading::Forgiving);
//   if (!parse.definition) Log::Error(parse.faults.front());   // "levels/level12: WHY"
//
// Every fault is one line "SOURCE: WHY" (SOURCE as passed in); all of them are collected rather
// than stopping at the first. `definition` is set only when there is no fault. Both readings
// refuse text that is not one JSON object, a value of the wrong JSON type (null included), an
// array of the wrong length (5 goal entries, 4 cells per column) and an integer that does not fit
// in 32 bits or is written as a fraction (2.0); timeCap takes any number.
//
//   Forgiving (the game): a missing key keeps its default and a key the format does not name is
//             ignored, so a file written by a newer tool still loads.
//   Strict    (level-check and the level tools): every key but bossLevel must be present and
//             every key must be known, because a forgiven typo ("timecap") ships a broken level.
//
// The shape is all this checks; what makes a definition playable is in level_rules.h.
// Never throws for bad input.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_format/level_definition.h"

namespace qb {

enum class LevelReading { Forgiving, Strict };

struct LevelParse {
    std::optional<LevelDefinition> definition;
    std::vector<std::string> faults;
};

LevelParse ParseLevelText(std::string_view text, std::string_view source, LevelReading reading);

// Reads the file, then parses it strictly with the path as source. An unreadable file is one
// fault "PATH: cannot be read (REASON)".
LevelParse ReadLevelFile(const std::string& path);

// The definition as a data file holds it: one key a line in the format's order, arrays on one
// line, bossLevel always written, a final newline. ParseLevelText reads it back unchanged.
std::string FormatLevelText(const LevelDefinition& definition);

}  // namespace qb
