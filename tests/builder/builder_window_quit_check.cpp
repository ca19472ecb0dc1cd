// builder_window_quit_check: the builder in a real window (CTest runs it under xvfb-run).
// Cells are pressed, then the window is closed the way a window manager closes it (a quit
// event); the layout must be in the snapshot file afterwards, since the close delivers the
// pause the builder saves on. Then the same with the window closed during a play-test of
// the layout: the editor saved it before the test began, and the test wrote no result.
// Exit status: 0 on success, 1 with a message on the failure.

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/game_world.h"
#include "app/window_loop.h"
#include "builder/builder_files.h"
#include "builder/level_builder_board.h"
#include "builder/level_edits.h"
#include "builder/level_play_test.h"
#include "platform/core/engine.h"
#include "platform/storage/file_io.h"

namespace {

using namespace qb;

// The builder in a window on a fresh world of `dataDir`: `beforeClose` works on its board (an
// error, or empty), then the window is closed the way a window manager closes it.
std::string RunAndClose(
    const std::filesystem::path& dataDir,
    const std::function<std::string(GameWorld&, WindowLoop&, LevelBuilderBoard&)>& beforeClose) {
    AppOptions options;
    options.dataDir = dataDir.string();
    options.seed = 7;
    GameWorld world(options, {});
    if (!world.error().empty())
        return world.error();
    std::string why;
    std::unique_ptr<WindowLoop> loop = WindowLoop::Open(world, &why);
    if (!loop)
        return why;
    world.engine().LoadSceneNow("LevelBuilder");
    for (int i = 0; i < 10 && loop->Frame(); ++i) {
    }
    LevelBuilderBoard* board = LevelBuilderBoard::Instance();
    if (board == nullptr)
        return "no builder board in the LevelBuilder scene";
    if (std::string failed = beforeClose(world, *loop, *board); !failed.empty())
        return failed;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    int frames = 0;
    while (loop->Frame() && ++frames < 100) {
    }
    return frames >= 100 ? "the window did not close on a quit event" : "";
}

template <class Record, class Decode>
std::string ReadRecord(const std::filesystem::path& file, Decode decode, Record& out) {
    const ReadResult bytes = ReadWholeFile(file);
    if (!bytes.Ok())
        return "no " + file.filename().string() + " after the window closed: " + bytes.error;
    if (const Status decoded = decode(bytes.data, out); !decoded.Ok())
        return file.filename().string() + " cannot be read: " + decoded.error;
    return "";
}

// Cells pressed, then the window closed: the close delivers the pause the builder saves on.
std::string CheckCloseInTheEditor(const std::filesystem::path& dataDir) {
    const std::string run = RunAndClose(dataDir, [](GameWorld&, WindowLoop&, LevelBuilderBoard& board) {
        board.NodeClicked(board.NodeAt({1, 2}));
        board.NodeClicked(board.NodeAt({1, 2}));
        board.NodeClicked(board.NodeAt({3, 0}));
        return std::string();
    });
    if (!run.empty())
        return run;
    BuilderSnapshot saved;
    if (std::string failed = ReadRecord(dataDir / SnapshotFileName(), DecodeSnapshot, saved); !failed.empty())
        return failed;
    const BuilderSnapshot expected{{{2, 3, 0}, {4, 1, 2}}, false, 2};
    if (!(saved == expected))
        return "the snapshot does not hold the layout made before closing (" +
               std::to_string(saved.monsterCount) + " monsters)";
    return "";
}

// A layout with a goal of one 8 and two 4s, play-tested; the window closes during the test.
std::string CheckCloseDuringPlayTest(const std::filesystem::path& dataDir) {
    BuilderLevelRecord edited;
    const std::string run =
        RunAndClose(dataDir, [&edited](GameWorld& world, WindowLoop& loop, LevelBuilderBoard& board) {
            board.Edit([](BuilderLevelRecord& r) {
                for (int i = 0; i < 3; ++i)
                    CycleGoalType(r, 0);
                AddGoalCount(r, 0);
                ToggleSpawnValue(r, 2);
                AddTimeCap(r, 30);
            });
            for (GridPoint p : {GridPoint{0, 0}, GridPoint{0, 0}, GridPoint{1, 0}, GridPoint{1, 0}})
                board.NodeClicked(board.NodeAt(p));
            edited = *board.levelData;
            if (const PlayTestStart start = StartPlayTest(board, 1); !start.Ok())
                return "the play-test did not start: " + start.faults.front();
            for (int i = 0; i < 10 && loop.Frame(); ++i) {
            }
            return world.engine().activeScene() == "Game" ? std::string()
                                                          : std::string("the play-test did not load Game");
        });
    if (!run.empty())
        return run;
    BuilderSnapshot snapshot;
    if (std::string failed = ReadRecord(dataDir / SnapshotFileName(), DecodeSnapshot, snapshot);
        !failed.empty())
        return failed;
    const BuilderSnapshot expected{{{4, 0, 0}, {4, 1, 0}}, false, 2};
    if (!(snapshot == expected))
        return "the snapshot does not hold the layout that was play-tested";
    BuilderLevelRecord record;
    if (std::string failed = ReadRecord(dataDir / LevelRecordFileName(1), DecodeLevelRecord, record);
        !failed.empty())
        return failed;
    if (!(record == edited))
        return "the level record does not hold the goals, spawns and time cap that were play-tested";
    if (std::filesystem::exists(dataDir / "level1.save"))
        return "the play-test wrote a level result";
    return "";
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("builder_window_quit_" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    std::string why = CheckCloseInTheEditor(dataDir);
    std::filesystem::remove_all(dataDir);
    if (why.empty()) {
        why = CheckCloseDuringPlayTest(dataDir);
        std::filesystem::remove_all(dataDir);
    }
    SDL_Quit();
    if (!why.empty()) {
        std::fprintf(stderr, "builder_window_quit_check: %s\n", why.c_str());
        return 1;
    }
    std::printf("builder window quit check passed\n");
    return 0;
}
