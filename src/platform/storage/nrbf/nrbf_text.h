#pragma once
// A readable picture of a class record for logs and the nrbf-dump tool: one line per member,
// two spaces of indent per level, nested objects and list items below their member.
//
//     LevelSaveObject (Quibblox, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null)
//       levelNumber: Int32 = 7
//       initialMonsters: Int32[] = null
//       monsters: List<LevelBuilderBoard+MonsterObject> (2 items, capacity 4, version 2)
//         [0] LevelBuilderBoard+MonsterObject
//           value: Int32 = 8
//
// Strings are quoted with C-style escapes for quotes, backslashes and control characters.

#include <string>

#include "platform/storage/nrbf/nrbf_value.h"

namespace qb {

std::string NrbfToText(const NrbfObject& root);

}  // namespace qb
