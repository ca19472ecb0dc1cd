// builder_window_quit_check: the builder in a real window (CTest runs it under xvfb-run).
// Cells are pressed, then the window is closed the way a window manager closes it (a quit
// event); the layout must be in the snapshot file afterwards, since the close delivers the
// pause the builder saves on. Exit status: 0 on success, 1 with a message on the failure.

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/game_world.h"
#include "app/window_loop.h"
#include "builder/builder_files.h"
#include "builder/level_builder_board.h"
#include "platform/core/engine.h"
#include "platform/storage/file_io.h"

namespace {

using namespace qb;

std::string Check(const std::filesystem::path& dataDir) {
    AppOptions options;
    options.dataDir = dataDir.string();
    options.seed = 7;
    GameWorld world(options, {});
    if (!world.error().empty())
        return world.error();
    {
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
        board->NodeClicked(board->NodeAt({1, 2}));
        board->NodeClicked(board->NodeAt({1, 2}));
        board->NodeClicked(board->NodeAt({3, 0}));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        int frames = 0;
        while (loop->Frame() && ++frames < 100) {
        }
        if (frames >= 100)
            return "the window did not close on a quit event";
    }  // the window closes here
    const ReadResult bytes = ReadWholeFile(dataDir / SnapshotFileName());
    if (!bytes.Ok())
        return "no snapshot after the window closed: " + bytes.error;
    BuilderSnapshot saved;
    if (const Status decoded = DecodeSnapshot(bytes.data, saved); !decoded.Ok())
        return "the snapshot cannot be read: " + decoded.error;
    const BuilderSnapshot expected{{{2, 3, 0}, {4, 1, 2}}, false, 2};
    if (!(saved == expected))
        return "the snapshot does not hold the layout made before closing (" +
               std::to_string(saved.monsterCount) + " monsters)";
    return "";
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("builder_window_quit_" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    const std::string why = Check(dataDir);
    std::filesystem::remove_all(dataDir);
    SDL_Quit();
    if (!why.empty()) {
        std::fprintf(stderr, "builder_window_quit_check: %s\n", why.c_str());
        return 1;
    }
    std::printf("builder window quit check passed\n");
    return 0;
}
