/*
 * Turns a level number into a checked definition, or into the first reason for refusing it.
 */
#include "board/level_data.h"

#include "board/level_format/level_rules.h"
#include "board/level_format/level_text.h"
#include "platform/core/engine.h"
#include "platform/storage/text_resources.h"

namespace qb {

LevelDataRead ReadLevelData(const Engine& engine, int32_t levelNumber, LevelData& out) {
    const std::string name = LevelResourceName(levelNumber);
    const TextResources* resources = engine.Get<TextResources>();
    // Built once, on the first call, and used just when the engine provides no TextResources.
    static const TextResources shippedOnly({}, QB_SOURCE_DATA_DIR);
    if (resources == nullptr)
        resources = &shippedOnly;
    LevelDataRead read;
    // Looked up before loading, so that an absent level sets `missing` while an unreadable one
    // gives only an error.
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
    LevelParse parse = ParseLevelText(text.data, name, LevelReading::Forgiving);
    std::vector<std::string> faults = std::move(parse.faults);
    // Once there is a definition, the play faults replace the parser's, so what the parser forgave
    // does not refuse the level.
    if (parse.definition)
        faults = FindPlayFaults(*parse.definition, name);
    if (!faults.empty()) {
        read.error = faults.front();
        return read;
    }
    out = std::move(*parse.definition);
    return read;
}

}  // namespace qb
