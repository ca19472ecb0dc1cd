/*
 * Turns argv into an AppOptions value, or into an exit code when the program should stop at once.
 * Flags and the resource list are bound straight to the result, while options with a value are
 * parsed into locals and copied over afterwards if they were given. That way an absent option
 * stays an empty optional, distinct from one given as 0 or as empty text. Rules between options
 * are declared on the parser, so the callers can rely on them.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/shipped_data.h"

namespace qb {

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    ParsedCommandLine parsed;
    AppOptions& o = parsed.options;

    CLI::App app{"Quibblox: slide the monsters, merge the equals, meet the goals.", "quibblox"};
    // The version, and the shipped data this binary reads: an installed game names its own copy.
    app.set_version_flag("--version", [] {
        return std::string("quibblox ") + QB_VERSION + "\nshipped data: " + ShippedDataDir().string();
    });
    // CLI11 writes into these during parse, so they must live until then. Their starting values
    // never reach the caller, because the copies below are made only for options that were given.
    std::string scene, script, screenshot, dataDir, settings;
    int frames = 0;
    // Wider than the uint32_t it ends up in, so the range check sees a negative or too large
    // number as it was typed.
    int64_t seed = 0;
    auto* sceneOpt = app.add_option("--scene", scene, "Start straight in a scene");
    app.add_flag("--headless", o.headless, "No window: draw offscreen");
    auto* scriptOpt =
        app.add_option("--script", script, "Run a scenario headless and exit")->check(CLI::ExistingFile);
    auto* framesOpt = app.add_option("--frames", frames, "Stop after N frames")
                          ->check(CLI::Validator(
                              [](const std::string& text) -> std::string {
                                  // An empty result means the text is accepted. stol stops at the
                                  // first character that is no digit, so the `used` test is what
                                  // refuses "5x" (1 of 2 characters read); text without a number,
                                  // or one too large for a long, throws and falls through to the
                                  // message.
                                  try {
                                      size_t used = 0;
                                      if (std::stol(text, &used) >= 1 && used == text.size())
                                          return "";
                                  } catch (const std::exception&) {
                                  }
                                  return "takes a whole number of frames, 1 or more, not " + text;
                              },
                              "N"));
    auto* shotOpt = app.add_option("--screenshot", screenshot, "With --frames: write the last frame as PNG");
    auto* dataOpt = app.add_option("--data-dir", dataDir, "Persistent data directory");
    app.add_option("--resources", o.resources, "Resource overlay in front of the shipped data (repeatable)")
        ->check(CLI::ExistingDirectory)
        ->take_all();
    auto* seedOpt =
        app.add_option("--seed", seed, "Seed of the random source")->check(CLI::Range(0LL, 4294967295LL));
    auto* settingsOpt =
        app.add_option("--settings", settings, "Service settings file")->check(CLI::ExistingFile);
    app.add_flag("--demo", o.demo, "Play a short demo headless: a bot makes the moves");
    auto* reportOpt =
        app.add_flag("--report", o.report, "Summarize the data directory's analytics events and exit");
    app.add_flag("--json", o.json, "With --report: the summary as JSON")->needs(reportOpt);
    std::string exportFile, importFile;
    auto* exportOpt =
        app.add_option("--export-progress", exportFile, "Write the progress into one file and exit");
    auto* importOpt = app.add_option("--import-progress", importFile,
                                     "Replace the progress with that of an exported file and exit")
                          ->check(CLI::ExistingFile);
    // main picks export or import by testing export alone, and relies on this rule.
    exportOpt->excludes(importOpt);
    shotOpt->needs(framesOpt);

    // The help and version exceptions derive from ParseError, so their handlers must come first;
    // otherwise --help would end as an error with code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        parsed.exitCode = app.exit(e);
        return parsed;
    } catch (const CLI::CallForVersion& e) {
        parsed.exitCode = app.exit(e);
        return parsed;
    } catch (const CLI::ParseError& e) {
        // One line, whatever CLI11 would have said at length.
        std::string what = e.what();
        std::fprintf(stderr, "quibblox: %s (see --help)\n", what.c_str());
        parsed.exitCode = 2;
        return parsed;
    }
    // An option pointer tests true when the option was on the command line. With --seed 0 the seed
    // is set to 0; without --seed it stays empty.
    if (*sceneOpt)
        o.scene = scene;
    if (*scriptOpt)
        o.script = script;
    if (*framesOpt)
        o.frames = frames;
    if (*shotOpt)
        o.screenshot = screenshot;
    if (*dataOpt)
        o.dataDir = dataDir;
    if (*seedOpt)
        o.seed = static_cast<uint32_t>(seed);
    if (*settingsOpt)
        o.settings = settings;
    if (*exportOpt)
        o.exportProgress = exportFile;
    if (*importOpt)
        o.importProgress = importFile;
    return parsed;
}

}  // namespace qb
