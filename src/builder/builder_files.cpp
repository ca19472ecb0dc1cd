/*
 * Turns the builder's two records into NRBF bytes and back, and moves those bytes in and out of
 * the data directory. Reading runs from ReadFile into a decoder, which fills a local record and
 * hands it out only when the whole input was accepted. Writing encodes the complete record first
 * and then replaces the file. An encoder and its decoder must agree on class and member names, so
 * a renamed member has to change on both sides.
 */
#include "builder/builder_files.h"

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

// The view borrows the vector's memory, so the vector must outlive it; WriteFile uses it within a
// single call.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

NrbfReadResult ReadBytes(std::string_view bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    return ReadNrbf(std::span<const uint8_t>(data, bytes.size()));
}

template <size_t N>
std::vector<int32_t> ToVector(const std::array<int32_t, N>& values) {
    return {values.begin(), values.end()};
}

// A fixed-length array member; a different length is an error naming the member.
template <size_t N>
bool ReadFixed(const NrbfFields& in, std::string_view member, std::array<int32_t, N>& out,
               std::string& error) {
    // When the field reader itself has failed, this returns false and leaves error untouched.
    // DecodeLevelRecord therefore asks in.Ok() before it uses error.
    const std::vector<int32_t> values = in.Int32Array(member);
    if (!in.Ok())
        return false;
    // With N = 5, an array of 4 values is refused rather than padded, and out keeps what it held
    // before.
    if (values.size() != N) {
        error = std::string(member) + " holds " + std::to_string(values.size()) + " values, not " +
                std::to_string(N);
        return false;
    }
    std::copy(values.begin(), values.end(), out.begin());
    return true;
}

const DataDirectory* DirectoryOf(const Engine& engine) {
    return engine.Get<DataDirectory>();
}

// Has three outcomes: found false when there is no directory or no such file, found true with
// error set, and found true with a record. Callers must keep the first two apart, because LoadGame
// creates a default record only for a file that was not found.
template <class Record, class Decode>
BuilderFileRead<Record> ReadFile(const Engine& engine, const std::string& name, Decode decode) {
    BuilderFileRead<Record> read;
    const DataDirectory* dir = DirectoryOf(engine);
    if (dir == nullptr)
        return read;
    const DataFiles files(dir->path);
    if (!files.Exists(name))
        return read;
    read.found = true;
    const ReadResult bytes = files.Read(name);
    if (!bytes.Ok()) {
        read.error = bytes.error;
        return read;
    }
    Record record;
    if (const Status decoded = decode(bytes.data, record); !decoded.Ok()) {
        // The decoders see only bytes, so the file's name is added to their message here.
        read.error = name + ": " + decoded.error;
        return read;
    }
    read.record = std::move(record);
    return read;
}

Status WriteFile(const Engine& engine, const std::string& name, const std::vector<uint8_t>& bytes) {
    const DataDirectory* dir = DirectoryOf(engine);
    // Reading treats a missing directory as a file not found, but a write has to fail here, or the
    // caller would believe the layout was kept.
    if (dir == nullptr)
        return Status::Failure("no data directory to keep the builder's files in");
    return DataFiles(dir->path).Replace(name, AsText(bytes));
}

}  // namespace

std::string SnapshotFileName() {
    // The constant is written to follow the directory's path ("/classicgamesave.save");
    // DataFiles takes names relative to the directory.
    std::string_view name = Constants::PREFS_SAVE_FILE_CLASSIC;
    // Drops one leading slash and leaves a name without one unchanged.
    if (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    return std::string(name);
}

std::string LevelRecordFileName(int32_t level) {
    return std::to_string(level) + ".level";
}

BuilderLevelRecord DefaultLevelRecord() {
    BuilderLevelRecord record;
    record.definition.level = 1;
    record.definition.monsterCount = {0, 0, 0, 0, 3};
    // Makes EncodeLevelRecord write a null array for the spawn values instead of an empty one.
    record.initialMonstersNull = true;
    return record;
}

std::vector<uint8_t> EncodeSnapshot(const BuilderSnapshot& snapshot) {
    NrbfObject record{std::string(kSnapshotClass)};
    // Null and empty lists are written differently, so the flag survives a save and a load. While
    // it is set, entries in monsters are not written.
    if (snapshot.monstersNull) {
        record.Add("monsters", NrbfValue::NullList(std::string(kSnapshotMonsterClass)));
    } else {
        std::vector<NrbfObject> monsters;
        for (const BuilderMonster& m : snapshot.monsters) {
            monsters.push_back(NrbfObject(std::string(kSnapshotMonsterClass))
                                   .AddInt32("value", m.value)
                                   .AddInt32("pointX", m.pointX)
                                   .AddInt32("pointY", m.pointY));
        }
        record.Add("monsters", NrbfValue::List(std::string(kSnapshotMonsterClass), std::move(monsters)));
    }
    // Written as given rather than taken from the list's size, so the two may disagree in the
    // file; PlaceSnapshot copes with that when it loads.
    record.AddInt32("monsterCount", snapshot.monsterCount);
    return WriteNrbf(record);
}

Status DecodeSnapshot(std::string_view bytes, BuilderSnapshot& out) {
    const NrbfReadResult file = ReadBytes(bytes);
    const NrbfFields in(file, kSnapshotClass);
    BuilderSnapshot snapshot;
    // Kept apart from the entries, because an empty vector alone could not tell a null list from
    // an empty one.
    snapshot.monstersNull = in.IsNull("monsters");
    for (const NrbfFields& m : in.List("monsters", kSnapshotMonsterClass))
        snapshot.monsters.push_back({m.Int32("value"), m.Int32("pointX"), m.Int32("pointY")});
    snapshot.monsterCount = in.Int32("monsterCount");
    // Field errors are checked once, after the last read. Until then snapshot may hold values from
    // failed reads, which is why out is assigned only after this test.
    if (!in.Ok())
        return Status::Failure(in.Error());
    out = std::move(snapshot);
    return Status::Success();
}

std::vector<uint8_t> EncodeLevelRecord(const BuilderLevelRecord& record) {
    const LevelDefinition& d = record.definition;
    NrbfObject out{std::string(kLevelRecordClass)};
    out.AddInt32("level", d.level);
    out.Add("initialMonsters", record.initialMonstersNull ? NrbfValue::NullInt32Array()
                                                          : NrbfValue::Int32Array(d.initialMonsters));
    out.AddInt32Array("monsterCount", ToVector(d.monsterCount));
    out.AddInt32Array("monsterTypes", ToVector(d.monsterTypes));
    out.AddSingle("timeCap", d.timeCap);
    for (int32_t x = 0; x < kLevelColumns; ++x)
        out.AddInt32Array(std::string(ColumnKey(x)), ToVector(d.Column(x)));
    out.AddBoolean("bossLevel", d.bossLevel);
    return WriteNrbf(out);
}

Status DecodeLevelRecord(std::string_view bytes, BuilderLevelRecord& out) {
    const NrbfReadResult file = ReadBytes(bytes);
    const NrbfFields in(file, kLevelRecordClass);
    BuilderLevelRecord record;
    LevelDefinition& d = record.definition;
    std::string error;
    d.level = in.Int32("level");
    record.initialMonstersNull = in.IsNull("initialMonsters");
    d.initialMonsters = in.Int32Array("initialMonsters");
    // The && stops at the first array of the wrong length, so error names that member.
    bool ok = ReadFixed(in, "monsterCount", d.monsterCount, error) &&
              ReadFixed(in, "monsterTypes", d.monsterTypes, error);
    d.timeCap = in.Single("timeCap");
    // Testing ok in the loop condition skips the remaining columns after a failure and keeps a
    // later column from replacing the first error.
    for (int32_t x = 0; ok && x < kLevelColumns; ++x)
        ok = ReadFixed(in, ColumnKey(x), d.columns[static_cast<size_t>(x)], error);
    d.bossLevel = in.Boolean("bossLevel");
    // Comes before the test of ok, since a failed field read can make ok false while error is
    // still empty.
    if (!in.Ok())
        return Status::Failure(in.Error());
    if (!ok)
        return Status::Failure(error);
    out = std::move(record);
    return Status::Success();
}

BuilderFileRead<BuilderSnapshot> ReadSnapshot(const Engine& engine) {
    return ReadFile<BuilderSnapshot>(engine, SnapshotFileName(), DecodeSnapshot);
}

Status WriteSnapshot(const Engine& engine, const BuilderSnapshot& snapshot) {
    return WriteFile(engine, SnapshotFileName(), EncodeSnapshot(snapshot));
}

BuilderFileRead<BuilderLevelRecord> ReadLevelRecord(const Engine& engine, int32_t level) {
    return ReadFile<BuilderLevelRecord>(engine, LevelRecordFileName(level), DecodeLevelRecord);
}

Status WriteLevelRecord(const Engine& engine, int32_t level, const BuilderLevelRecord& record) {
    return WriteFile(engine, LevelRecordFileName(level), EncodeLevelRecord(record));
}

}  // namespace qb
