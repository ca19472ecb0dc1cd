#pragma once
// LevelSaveObject: a level's result record, the best stars reached in it. The board holds
// the record of the level in play as `loadedSave`; reading and writing the result files comes
// with the level results, so for now every level starts with a fresh record of 0 stars.

#include <cstdint>

namespace qb {

struct LevelSaveObject {
    int32_t levelNumber = 0;
    int32_t levelStars = 0;
    int32_t levelBestScore = 0;
};

}  // namespace qb
