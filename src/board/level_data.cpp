#include "board/level_data.h"

#include <cmath>

#include "board/rules/monster_values.h"
#include "platform/core/engine.h"
#include "platform/storage/json_reader.h"
#include "platform/storage/text_resources.h"

namespace qb {

namespace {

bool IsMonsterValue(int32_t value) {
    return ArrayPositionOfMonsterValue(value).has_value();
}

std::string CheckGoalSlots(const LevelData& data) {
    int32_t firstUnused = -1;
    for (size_t k = 0; k < data.monsterCount.size(); ++k) {
        const int32_t count = data.monsterCount[k];
        const int32_t type = data.monsterTypes[k];
        const std::string slot = "goal slot " + std::to_string(k);
        if (count < 0)
            return slot + " has the count " + std::to_string(count) + "; counts are 0 or more";
        if (count == 0) {
            if (firstUnused < 0)
                firstUnused = static_cast<int32_t>(k);
            continue;
        }
        if (type == 0)
            return slot + " asks for " + std::to_string(count) + " monsters of type 0";
        if (!IsMonsterValue(type))
            return slot + " has the type " + std::to_string(type) + ", not a monster value";
        if (firstUnused >= 0)
            return slot + " is in use after the unused slot " + std::to_string(firstUnused) +
                   "; slots in use come first";
    }
    return {};
}

}  // namespace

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

std::string CheckLevelData(const LevelData& data) {
    if (data.initialMonsters.empty())
        return "initialMonsters is empty; spawns need at least one value";
    for (size_t i = 0; i < data.initialMonsters.size(); ++i) {
        if (!IsMonsterValue(data.initialMonsters[i]))
            return "initialMonsters[" + std::to_string(i) + "] is " +
                   std::to_string(data.initialMonsters[i]) + ", not a monster value";
    }
    if (std::string goals = CheckGoalSlots(data); !goals.empty())
        return goals;
    if (!std::isfinite(data.timeCap) || data.timeCap <= 0)
        return "timeCap must be a number of seconds above 0";
    return {};
}

LevelDataRead ReadLevelData(const Engine& engine, int32_t levelNumber, LevelData& out) {
    const std::string name = LevelResourceName(levelNumber);
    const TextResources* resources = engine.Get<TextResources>();
    static const TextResources shippedOnly({}, QB_SOURCE_DATA_DIR);
    if (resources == nullptr)
        resources = &shippedOnly;
    LevelDataRead read;
    if (!resources->Find(name + ".json").Ok()) {
        read.error = name + ": no such level definition";
        read.missing = true;
        return read;
    }
    const ReadResult text = resources->Load(name);
    if (!text.Ok()) {
        read.error = text.error;
        return read;
    }
    LevelData loaded;
    if (const Status parsed = ReadJsonRecord(text.data, loaded, name); !parsed.Ok()) {
        read.error = parsed.error;
        return read;
    }
    if (const std::string fault = CheckLevelData(loaded); !fault.empty()) {
        read.error = name + ": " + fault;
        return read;
    }
    out = std::move(loaded);
    return read;
}

}  // namespace qb
