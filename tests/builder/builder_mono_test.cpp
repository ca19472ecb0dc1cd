// The builder's two files against Mono's BinaryFormatter: Mono reads the snapshot and the level
// record the builder writes, and the builder starts from the ones Mono writes. The peer is
// tests/nrbf/peer/NrbfPeer.cs, compiled with mcs during the build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder_fixture.h"
#include "mono_peer.h"

namespace qb::test {
namespace {

class BuilderMonoTest : public BuilderTest {
protected:
    void SetUp() override {
        if (!MonoPeerBuilt())
            GTEST_SKIP() << "mcs or mono was not found when building; install mono-mcs and mono-runtime";
    }
    std::string PathOf(const std::string& name) { return (dataDir.path / name).string(); }
};

TEST_F(BuilderMonoTest, MonoReadsTheSnapshotAndTheLevelRecordTheBuilderWrites) {
    Start(3);
    Press(0, 0, 3);
    Press(3, 3, 11);
    Press(2, 1);
    world->engine().SetApplicationPaused(true);

    const PeerRun snapshot = RunPeer({"read", PathOf("classicgamesave.save")});
    ASSERT_EQ(snapshot.exitCode, 0) << snapshot.output;
    EXPECT_EQ(snapshot.output,
              "LevelBuilderBoard+SaveObject monsters=[8@0,0 2@2,1 2048@3,3] monsterCount=3\n");

    const PeerRun record = RunPeer({"read", PathOf("3.level")});
    ASSERT_EQ(record.exitCode, 0) << record.output;
    EXPECT_EQ(
        record.output,
        "LevelData level=1 initialMonsters=null monsterCount=0,0,0,0,3 monsterTypes=0,0,0,0,0 timeCap=0 "
        "rowOne=0,0,0,0 rowTwo=0,0,0,0 rowThree=0,0,0,0 rowFour=0,0,0,0 bossLevel=false\n");
}

TEST_F(BuilderMonoTest, TheBuilderStartsFromFilesMonoWrote) {
    const PeerRun boardRun =
        RunPeer({"write", "board", PathOf("classicgamesave.save"), "3", "8,0,0", "65536,1,2", "2048,3,3"});
    ASSERT_EQ(boardRun.exitCode, 0) << boardRun.output;
    const PeerRun level = RunPeer({"write", "level", PathOf("4.level"), "4", "90.5", "true", "2,4",
                                   "3,2,0,0,0", "32,128,0,0,0", "0,1,0,0", "0,0,0,0", "0,0,0,0", "0,0,1,0"});
    ASSERT_EQ(level.exitCode, 0) << level.output;

    Start(4);
    EXPECT_EQ(LoggedCount("File Created"), 0);
    EXPECT_EQ(Row(3), "N N N 2048");
    EXPECT_EQ(Row(2), "N 65536 N 0");
    EXPECT_EQ(Row(0), "8 N N N");
    ASSERT_TRUE(board().levelData.has_value());
    const BuilderLevelRecord& read = *board().levelData;
    EXPECT_FALSE(read.initialMonstersNull);
    EXPECT_EQ(read.definition.level, 4);
    EXPECT_EQ(read.definition.initialMonsters, (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(read.definition.monsterCount, (std::array<int32_t, 5>{3, 2, 0, 0, 0}));
    EXPECT_EQ(read.definition.monsterTypes, (std::array<int32_t, 5>{32, 128, 0, 0, 0}));
    EXPECT_EQ(read.definition.timeCap, 90.5f);
    EXPECT_TRUE(read.definition.IsBrick(0, 1));
    EXPECT_TRUE(read.definition.IsBrick(3, 2));
    EXPECT_FALSE(read.definition.IsBrick(0, 0));
    EXPECT_EQ(Row(1), "0 N N N");  // the record's bricks stand on the board
    EXPECT_TRUE(read.definition.bossLevel);
    // And the bytes we write for what we read are the bytes Mono wrote.
    EXPECT_EQ(EncodeLevelRecord(read), ReadDataFile("4.level"));
    EXPECT_EQ(EncodeSnapshot(board().Snapshot()), ReadDataFile("classicgamesave.save"));
}

}  // namespace
}  // namespace qb::test
