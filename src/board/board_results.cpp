// Board: the level results, one file per level, read when the level starts and written when
// it is completed, skipped or continued.
#include "board/board.h"
#include "board/board_helpers.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "progress/star_count_manager.h"

namespace qb {

using namespace board_detail;

void Board::LoadGame() {
    LoadLevel();
    const LevelResultRead read = ReadLevelResult(engine(), CurrentLevel());
    if (!read.error.empty())
        Log::Warning("Level result ignored, the level counts as not yet passed: " + read.error);
    loadedSave = read.save;
    SetLevelStars(3);
    UpdateStars(3);
    if (!levelLoaded_)
        return;
    CreateRandom();
    CreateRandom();
}

LevelSaveObject Board::CreateLevelSaveObject() const {
    const int32_t level = completedLevel_ != 0 ? completedLevel_ : CurrentLevel();
    LevelSaveObject record{level, 0, 0};
    const int32_t stored = loadedSave && loadedSave->levelNumber == level ? loadedSave->levelStars : 0;
    record.levelStars = std::max(LevelStars(), stored);
    return record;
}

bool Board::SaveGame() {
    const LevelSaveObject record = CreateLevelSaveObject();
    const int32_t stored =
        loadedSave && loadedSave->levelNumber == record.levelNumber ? loadedSave->levelStars : 0;
    // The file first: the star total only grows by what the files hold.
    if (const Status written = WriteLevelResult(engine(), record); !written.Ok()) {
        Log::Error("Cannot save the result of level " + std::to_string(record.levelNumber) + ": " +
                   written.error);
        return false;
    }
    if (record.levelStars > stored) {
        if (StarCountManager* stars = StarCountManager::instance())
            stars->SetStarCount(stars->StarCount() + (record.levelStars - stored));
    }
    loadedSave = record;
    return true;
}

}  // namespace qb
