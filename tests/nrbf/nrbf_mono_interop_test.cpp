// Our files against Mono's BinaryFormatter, for each record kind: Mono writes the very bytes we
// write, Mono reads our files with the right values, and we read Mono's files with the right
// values. The peer (peer/NrbfPeer.cs) is compiled with mcs during the build.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "level_records.h"
#include "mono_peer.h"
#include "platform/storage/nrbf/nrbf_reader.h"
#include "platform/storage/nrbf/nrbf_writer.h"

namespace qb {
namespace {

namespace fs = std::filesystem;
using test::PeerRun;
using test::RunPeer;

// The bytes are taken untranslated in binary mode. A file that cannot be opened gives an empty
// vector instead of an error, so a file the peer failed to write shows up as a failed comparison.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is closed when the function returns, so the bytes are flushed before a test starts
// the peer on the same path.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct InteropCase {
    std::string name;
    // Element 0 is the kind and element 1 an empty slot where the file path goes. PeerWrite puts
    // the real path there and copies the rest from element 2 on, so level_save runs as: write
    // level-save FILE 7 2 0. A case must keep the empty slot or lose its first value.
    std::vector<std::string> peerWrite;  // after "write KIND FILE"
    NrbfObject record;
    // Compared with the peer's printed output and with DescribeRecord, so both must format a
    // record identically.
    std::string line;  // the record as both sides describe it
};

// Test names show the case name, not the bytes of the parameter.
void PrintTo(const InteropCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<InteropCase> Cases() {
    using test::BoardSnapshot;
    using test::LevelRecord;
    using test::LevelSave;
    // 513 monsters: a capacity of 1024, so 511 unused slots in one ObjectNullMultiple.
    std::vector<std::string> manyArgs = {"board", "", "513"};
    // The count is a field of its own, independent of the list's length, so it is set here and
    // must match the loop bound below.
    BoardSnapshot many{{}, 513};
    std::string manyLine = "LevelBuilderBoard+SaveObject monsters=[";
    for (int i = 0; i < 513; ++i) {
        // The values cycle through 2 to 65536: i = 15 gives 65536 and i = 16 starts again at 2.
        const int value = 2 << (i % 16);
        many.monsters.push_back({value, i % 4, (i / 4) % 4});
        // Each monster is spelled three ways that must agree. For i = 5 the record gets {64, 1,
        // 1}, the peer's argument is "64,1,1" and the description has "64@1,1".
        manyArgs.push_back(std::to_string(value) + "," + std::to_string(i % 4) + "," +
                           std::to_string((i / 4) % 4));
        manyLine += (i == 0 ? "" : " ") + std::to_string(value) + "@" + std::to_string(i % 4) + "," +
                    std::to_string((i / 4) % 4);
    }
    manyLine += "] monsterCount=513";
    // In the peer's arguments "null" stands for a null array and "-" for an empty one, as
    // initialMonsters and rowThree show. The level kind takes timeCap and bossLevel right after
    // the level number, unlike the order in the description. The lowest Int32 is written as
    // -2147483647 - 1 because 2147483648 does not fit an int literal. Case names become test names
    // and directory names, so they must be unique.
    return {
        {"level_save",
         {"level-save", "", "7", "2", "0"},
         test::ToNrbf(LevelSave{7, 2, 0}),
         "LevelSaveObject levelNumber=7 levelStars=2 levelBestScore=0"},
        {"level_save_extremes",
         {"level-save", "", "520", "3", "-2147483648"},
         test::ToNrbf(LevelSave{520, 3, -2147483647 - 1}),
         "LevelSaveObject levelNumber=520 levelStars=3 levelBestScore=-2147483648"},
        {"board_two",
         {"board", "", "2", "8,0,0", "2048,3,3"},
         test::ToNrbf(BoardSnapshot{{{8, 0, 0}, {2048, 3, 3}}, 2}),
         "LevelBuilderBoard+SaveObject monsters=[8@0,0 2048@3,3] monsterCount=2"},
        {"board_empty",
         {"board", "", "0"},
         test::ToNrbf(BoardSnapshot{{}, 0}),
         "LevelBuilderBoard+SaveObject monsters=[] monsterCount=0"},
        {"board_count_zero_with_items",
         {"board", "", "0", "4,1,1", "2,0,3", "65536,2,2", "16,3,0", "32,0,0"},
         test::ToNrbf(BoardSnapshot{{{4, 1, 1}, {2, 0, 3}, {65536, 2, 2}, {16, 3, 0}, {32, 0, 0}}, 0}),
         "LevelBuilderBoard+SaveObject monsters=[4@1,1 2@0,3 65536@2,2 16@3,0 32@0,0] monsterCount=0"},
        {"board_513", manyArgs, test::ToNrbf(many), manyLine},
        {"level_default",
         {"level", "", "1", "0", "false", "null", "0,0,0,0,3", "0,0,0,0,0", "0,0,0,0", "0,0,0,0", "0,0,0,0",
          "0,0,0,0"},
         test::ToNrbf(test::DefaultLevelRecord()),
         "LevelData level=1 initialMonsters=null monsterCount=0,0,0,0,3 monsterTypes=0,0,0,0,0 timeCap=0 "
         "rowOne=0,0,0,0 rowTwo=0,0,0,0 rowThree=0,0,0,0 rowFour=0,0,0,0 bossLevel=false"},
        {"level_full",
         {"level", "", "12", "60.5", "true", "2,4,8", "3,1,0,0,0", "16,64,0,0,0", "1,0,0,1", "0,1,1,0", "-",
          "0,0,0,7"},
         test::ToNrbf(LevelRecord{12,
                                  std::vector<int32_t>{2, 4, 8},
                                  {3, 1, 0, 0, 0},
                                  {16, 64, 0, 0, 0},
                                  60.5f,
                                  {1, 0, 0, 1},
                                  {0, 1, 1, 0},
                                  {},
                                  {0, 0, 0, 7},
                                  true}),
         "LevelData level=12 initialMonsters=2,4,8 monsterCount=3,1,0,0,0 monsterTypes=16,64,0,0,0 "
         "timeCap=60.5 "
         "rowOne=1,0,0,1 rowTwo=0,1,1,0 rowThree=- rowFour=0,0,0,7 bossLevel=true"},
        {"probe",
         {"probe", ""},
         test::ProbeRecord(),
         "InteropProbe name=\"Quibblox h\xC3\xA9llo \xE2\x9C\x93\" nothing=null flag=true ratio=0.25 "
         "best=1/3/100 "
         "second=2/1/0 none=null empty=-"},
    };
}

class NrbfMonoInterop : public ::testing::TestWithParam<InteropCase> {
protected:
    void SetUp() override {
        // Skipping here keeps the test body from running. TearDown still runs, with dir_ empty and
        // nothing to remove.
        if (!test::MonoPeerBuilt()) {
            GTEST_SKIP() << "mcs or mono was not found when building; install mono-mcs and mono-runtime";
        }
        // The case name and process id keep cases that run in parallel processes apart. The three
        // tests of one case share the path within a process, but they run one after another and
        // each removes it.
        dir_ =
            fs::temp_directory_path() / ("qb_nrbf_mono_" + GetParam().name + "_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }

    void TearDown() override {
        // The error_code overload reports a failed removal without throwing, so cleanup does not
        // fail a test that passed.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // The peer writes the case's record to `file`.
    PeerRun PeerWrite(const fs::path& file) {
        std::vector<std::string> args = {"write"};
        args.push_back(GetParam().peerWrite[0]);
        args.push_back(file.string());
        // Starts at element 2 to step over the kind and the empty path slot. For probe, which has
        // just those two, nothing is appended.
        args.insert(args.end(), GetParam().peerWrite.begin() + 2, GetParam().peerWrite.end());
        return RunPeer(args);
    }

    fs::path dir_;
};

TEST_P(NrbfMonoInterop, MonoWritesTheBytesWeWrite) {
    const fs::path file = dir_ / "mono.nrbf";
    const PeerRun run = PeerWrite(file);
    // Stops here if the peer failed, so its own message is shown instead of a mismatch against a
    // missing file.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Compares whole files, so object ids, record order and the packing of null runs must agree as
    // well as the values.
    EXPECT_EQ(ReadFile(file), WriteNrbf(GetParam().record));
}

TEST_P(NrbfMonoInterop, MonoReadsOurFile) {
    const fs::path file = dir_ / "ours.nrbf";
    WriteFile(file, WriteNrbf(GetParam().record));
    const PeerRun run = RunPeer({"read", file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The peer ends its description with a newline, which the case's line leaves out.
    EXPECT_EQ(run.output, GetParam().line + "\n");
}

TEST_P(NrbfMonoInterop, WeReadMonosFile) {
    const fs::path file = dir_ / "mono.nrbf";
    const PeerRun run = PeerWrite(file);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const NrbfReadResult read = ReadNrbf(ReadFile(file));
    // The description is checked against the same text as Mono's output; the next line then
    // compares the record with the one the case was built from, covering what the text may not
    // show.
    EXPECT_EQ(test::DescribeRecord(read), GetParam().line);
    EXPECT_EQ(read.root, GetParam().record);
}

// The generator becomes part of the test name, where GoogleTest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(RecordKinds, NrbfMonoInterop, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<InteropCase>& param) { return param.param.name; });

}  // namespace
}  // namespace qb
