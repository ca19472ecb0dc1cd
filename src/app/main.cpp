// quibblox: the game. See options.h for the command line.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/analytics_report.h"
#include "app/demo.h"
#include "app/game_session.h"
#include "app/options.h"
#include "app/progress_backup.h"
#include "app/scenario_board.h"
#include "app/scenario_clock.h"
#include "app/scenario_runner.h"
#include "app/window_runner.h"
#include "platform/core/wall_clock.h"
#include "platform/storage/data_dir.h"

namespace {

// The script is read into memory in full before a session exists, so an unreadable file ends the
// run before any engine work. Failures up to that point and a session error give 2; after that the
// runner's result is the exit code.
int RunScript(const qb::AppOptions& options) {
    std::ifstream file(*options.script, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // An empty script gets past this test: inserting no characters sets the fail bit on `text`,
    // not on `file`.
    if (!file) {
        std::fprintf(stderr, "quibblox: cannot read %s\n", options.script->c_str());
        return 2;
    }
    qb::GameSession session(options, qb::GameSession::Drawing::Offscreen);
    if (!session.error().empty()) {
        std::fprintf(stderr, "quibblox: %s\n", session.error().c_str());
        return 2;
    }
    // The runner works on this session, so the session is declared first and destroyed last. Verbs
    // go in before Run, which looks them up.
    qb::ScenarioRunner runner(session, std::cout, std::cerr);
    qb::AddGameScenarioVerbs(runner);
    qb::AddClockScenarioVerbs(runner);
    return runner.Run(text.str());
}

// Runs a fixed number of frames with no window. Code 2 means the run could not start, 1 that the
// frames ran but the picture could not be written.
int RunHeadless(const qb::AppOptions& options) {
    const bool drawing = options.screenshot.has_value();
    qb::GameSession session(options,
                            drawing ? qb::GameSession::Drawing::Offscreen : qb::GameSession::Drawing::None);
    if (!session.error().empty()) {
        std::fprintf(stderr, "quibblox: %s\n", session.error().c_str());
        return 2;
    }
    const std::string scene = options.scene.value_or(session.DefaultScene());
    if (!session.engine().HasScene(scene)) {
        std::fprintf(stderr, "quibblox: no scene named %s\n", scene.c_str());
        return 2;
    }
    session.engine().LoadSceneNow(scene);
    // Without --frames a single frame runs. The screenshot follows the loop, so with --frames 3 it
    // shows the third frame.
    const int frames = options.frames.value_or(1);
    for (int i = 0; i < frames; ++i)
        session.Frame();
    if (options.screenshot) {
        const std::string error = session.Screenshot(*options.screenshot);
        if (!error.empty()) {
            std::fprintf(stderr, "quibblox: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

// The first matching mode wins: report, export or import, script, demo, headless, then the window.
// With both --script and --headless the script runs.
int main(int argc, char** argv) {
    qb::ParsedCommandLine parsed = qb::ParseCommandLine(argc, argv);
    if (parsed.exitCode)
        return *parsed.exitCode;
    const qb::AppOptions& options = parsed.options;

    if (options.report || options.exportProgress || options.importProgress) {
        qb::PathResult dir = qb::ResolveDataDir(options.dataDir);
        if (!dir.Ok()) {
            std::fprintf(stderr, "quibblox: %s\n", dir.error.c_str());
            return 2;
        }
        if (options.report)
            return qb::RunReport(dir.path, options.json);
        // The parser refuses export and import together, and the report has already returned, so a
        // missing export path means the import path is set.
        const qb::BackupResult done = options.exportProgress
                                          ? qb::ExportProgress(dir.path, *options.exportProgress)
                                          : qb::ImportProgress(dir.path, *options.importProgress,
                                                               qb::IsoUtcText(qb::ClockOf(nullptr).Now()));
        if (!done.Ok()) {
            std::fprintf(stderr, "quibblox: %s\n", done.error.c_str());
            return 1;
        }
        std::printf("%s\n", done.message.c_str());
        return 0;
    }
    if (options.script)
        return RunScript(options);
    if (options.demo)
        return qb::RunDemo(options);
    if (options.headless)
        return RunHeadless(options);
    return qb::RunWindow(options);
}
