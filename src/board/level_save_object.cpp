/*
 * Turns a level result into NRBF bytes and back, and moves those bytes to and from the level's own
 * file in the data directory. Writing encodes the record and replaces the file. Reading looks for
 * the file, reads and decodes it, then checks the record against the level asked for and the star
 * range. Each step that fails returns early with the zero-star default still in place, so save can
 * be used without looking at found first.
 */
#include "board/level_save_object.h"

#include <span>

#include "platform/core/engine.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/data_files.h"
#include "platform/storage/nrbf/nrbf_fields.h"
#include "platform/storage/nrbf/nrbf_reader.h"
#include "platform/storage/nrbf/nrbf_writer.h"
#include "progress/constants.h"

namespace qb {

namespace {

constexpr std::string_view kClassName = "LevelSaveObject";

}  // namespace

std::string LevelResultFileName(int32_t levelNumber) {
    // The prefix is written to follow the directory's path ("/level"); DataFiles takes names
    // relative to the directory.
    std::string_view prefix = Constants::PREFS_LEVEL_SAVE_PREFIX;
    if (!prefix.empty() && prefix.front() == '/')
        prefix.remove_prefix(1);
    return std::string(prefix) + std::to_string(levelNumber) + ".save";
}

std::vector<uint8_t> EncodeLevelSave(const LevelSaveObject& save) {
    NrbfObject record{std::string(kClassName)};
    // These member names must match the ones DecodeLevelSave asks for, and files already on disk
    // carry them, so a rename here would cut those files off.
    record.AddInt32("levelNumber", save.levelNumber)
        .AddInt32("levelStars", save.levelStars)
        .AddInt32("levelBestScore", save.levelBestScore);
    return WriteNrbf(record);
}

Status DecodeLevelSave(std::string_view bytes, LevelSaveObject& out) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const NrbfReadResult file = ReadNrbf(std::span<const uint8_t>(data, bytes.size()));
    const NrbfFields in(file, kClassName);
    // All three members are read into a local before Ok() is asked once for the lot; only a
    // complete record is copied to out.
    const LevelSaveObject save{in.Int32("levelNumber"), in.Int32("levelStars"), in.Int32("levelBestScore")};
    if (!in.Ok())
        return Status::Failure(in.Error());
    out = save;
    return Status::Success();
}

LevelResultRead ReadLevelResult(const Engine& engine, int32_t levelNumber) {
    LevelResultRead read;
    // The answer for the early returns below: the level asked for, with 0 stars and found false.
    read.save = LevelSaveObject{levelNumber, 0, 0};
    const DataDirectory* dir = engine.Get<DataDirectory>();
    if (dir == nullptr)
        return read;
    const DataFiles files(dir->path);
    const std::string name = LevelResultFileName(levelNumber);
    // A missing file is the normal state of a level not yet passed, so it leaves error empty and
    // ReadLevelResults logs nothing for it.
    if (!files.Exists(name))
        return read;
    const ReadResult bytes = files.Read(name);
    if (!bytes.Ok()) {
        read.error = bytes.error;
        return read;
    }
    LevelSaveObject stored;
    if (const Status decoded = DecodeLevelSave(bytes.data, stored); !decoded.Ok()) {
        read.error = name + ": " + decoded.error;
        return read;
    }
    // Catches a file copied or renamed from another level: a level7.save that holds level 9 must
    // not give level 7 its stars.
    if (stored.levelNumber != levelNumber) {
        read.error = name + ": holds the result of level " + std::to_string(stored.levelNumber);
        return read;
    }
    if (stored.levelStars < 0 || stored.levelStars > 3) {
        read.error = name + ": " + std::to_string(stored.levelStars) + " stars is not a result";
        return read;
    }
    read.save = stored;
    read.found = true;
    return read;
}

// The record is written as given, so the caller must pass 0 to 3 stars; ReadLevelResult refuses a
// file with any other number.
Status WriteLevelResult(const Engine& engine, const LevelSaveObject& save) {
    const DataDirectory* dir = engine.Get<DataDirectory>();
    if (dir == nullptr)
        return Status::Failure("no data directory to keep level results in");
    const std::vector<uint8_t> bytes = EncodeLevelSave(save);
    const DataFiles files(dir->path);
    return files.Replace(LevelResultFileName(save.levelNumber),
                         std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace qb
