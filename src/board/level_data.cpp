#include "board/level_data.h"

#include "platform/core/engine.h"
#include "platform/storage/json_reader.h"
#include "platform/storage/text_resources.h"

namespace qb {

const std::array<int32_t, 4>& LevelData::Column(int32_t x) const {
    switch (x) {
        case 0:
            return rowOne;
        case 1:
            return rowTwo;
        case 2:
            return rowThree;
        default:
            return rowFour;
    }
}

std::string LevelResourceName(int32_t levelNumber) {
    return "levels/level" + std::to_string(levelNumber);
}

Status ReadLevelData(const Engine& engine, int32_t levelNumber, LevelData& out) {
    const std::string name = LevelResourceName(levelNumber);
    const TextResources* resources = engine.Get<TextResources>();
    static const TextResources shippedOnly({}, QB_SOURCE_DATA_DIR);
    if (resources == nullptr)
        resources = &shippedOnly;
    const ReadResult text = resources->Load(name);
    if (!text.Ok())
        return Status::Failure(text.error);
    return ReadJsonRecord(text.data, out, name);
}

}  // namespace qb
