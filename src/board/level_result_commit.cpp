/*
 * Carries a level's result through two stores that cannot be committed as one, the preferences and
 * a file per level, with a preference entry as the journal between them. The commit stores the
 * entry as "LEVEL:STARS", writes the file and then clears the entry; the start-up repair parses
 * the same text and repeats the file write if the entry is still there. PendingText and
 * ParsePending must therefore stay inverse to each other. The directory scan turns names back into
 * level numbers, and its result is what the progress repair works from.
 */
#include "board/level_result_commit.h"

#include <charconv>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/data_files.h"
#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {
namespace {

// Only level and stars are kept: a record finished from this text at the next start is written
// with levelBestScore 0.
std::string PendingText(const LevelSaveObject& record) {
    return std::to_string(record.levelNumber) + ":" + std::to_string(record.levelStars);
}

// "7:3" as level 7, 3 stars; nothing for anything else.
std::optional<LevelSaveObject> ParsePending(std::string_view text) {
    LevelSaveObject record;
    const char* end = text.data() + text.size();
    auto [afterLevel, levelError] = std::from_chars(text.data(), end, record.levelNumber);
    // from_chars needs no terminating zero and stops at the first character that is not a digit.
    // The test against end comes before the dereference, so a bare "7" is refused without reading
    // past the text.
    if (levelError != std::errc() || afterLevel == end || *afterLevel != ':')
        return std::nullopt;
    auto [afterStars, starsError] = std::from_chars(afterLevel + 1, end, record.levelStars);
    // The whole text must be used up, so "7:3x" is refused. from_chars accepts a minus sign, which
    // is why the lower bounds are tested too.
    if (starsError != std::errc() || afterStars != end || record.levelNumber < 1 || record.levelStars < 0 ||
        record.levelStars > 3)
        return std::nullopt;
    return record;
}

// "level12.save" as 12.
std::optional<int32_t> LevelOfFile(std::string_view name) {
    std::string_view prefix = Constants::PREFS_LEVEL_SAVE_PREFIX;  // "/level"
    if (!prefix.empty() && prefix.front() == '/')
        prefix.remove_prefix(1);
    constexpr std::string_view suffix = ".save";
    // The <= demands at least one character between prefix and suffix and keeps the substr
    // arithmetic below from wrapping: with the prefix "level", the name "level.save" has 10
    // characters, 5 + 5, and is refused.
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - suffix.size()) != suffix)
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    int32_t level = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // Building the name again from the number refuses other spellings of it. "level07.save" parses
    // as 7, but level 7's file is "level7.save"; without this test one level could be listed
    // twice.
    if (error != std::errc() || end != digits.data() + digits.size() || level < 1 ||
        LevelResultFileName(level) != name)
        return std::nullopt;
    return level;
}

}  // namespace

Status CommitLevelResult(const Engine& engine, const LevelSaveObject& record,
                         const std::function<void()>& alongside, const std::function<void()>& onceWritten) {
    PreferenceStore& prefs = Prefs();
    {
        // The inner block ends this group before the file is touched. The pending record has to be
        // stored by then, or a kill during the file write would leave nothing to resume from.
        PreferenceStore::Transaction group(prefs);
        prefs.SetText(Constants::PREFS_PENDING_LEVEL_RESULT, PendingText(record));
        if (alongside)
            alongside();
    }
    const Status written = WriteLevelResult(engine, record);
    // On failure the pending entry stays, so the next start tries the write again, and onceWritten
    // does not run.
    if (written.Ok()) {
        PreferenceStore::Transaction group(prefs);
        if (onceWritten)
            onceWritten();
        prefs.DeleteKey(Constants::PREFS_PENDING_LEVEL_RESULT);
    }
    prefs.Checkpoint();
    return written;
}

std::vector<LevelResultSummary> ReadLevelResults(const Engine& engine) {
    std::vector<LevelResultSummary> results;
    const DataDirectory* dir = engine.Get<DataDirectory>();
    if (dir == nullptr)
        return results;
    for (const std::string& name : DataFiles(dir->path).List()) {
        const std::optional<int32_t> level = LevelOfFile(name);
        if (!level)
            continue;
        const LevelResultRead read = ReadLevelResult(engine, *level);
        if (!read.error.empty())
            Log::Warning("Level result ignored, the level counts as not yet passed: " + read.error);
        if (read.found)
            results.push_back({*level, read.save.levelStars});
    }
    return results;
}

void RepairProgressAtStart(const Engine& engine) {
    PreferenceStore& prefs = Prefs();
    if (prefs.HasKey(Constants::PREFS_PENDING_LEVEL_RESULT)) {
        const std::optional<LevelSaveObject> pending =
            ParsePending(prefs.GetText(Constants::PREFS_PENDING_LEVEL_RESULT));
        bool done = !pending.has_value();  // not ours to finish: drop it
        if (pending) {
            const LevelResultRead stored = ReadLevelResult(engine, pending->levelNumber);
            // A file that already holds as many stars or more needs no write. Pending "7:2" over a
            // stored 3 is dropped and the 3 stays; pending "7:3" over a stored 2 is written.
            done = stored.found && stored.save.levelStars >= pending->levelStars;
            if (!done) {
                const Status written = WriteLevelResult(engine, *pending);
                done = written.Ok();
                Log::Info(done ? "Finished saving the result of level " + std::to_string(pending->levelNumber)
                               : "Cannot finish saving the result of level " +
                                     std::to_string(pending->levelNumber) + ": " + written.error);
            }
        }
        // A failed write leaves done false, which keeps the entry for another try at the next
        // start.
        if (done)
            prefs.DeleteKey(Constants::PREFS_PENDING_LEVEL_RESULT);
    }
    // Read only after the pending file is written, so that the repaired totals include that level.
    const std::vector<LevelResultSummary> results = ReadLevelResults(engine);
    ReconcileProgress(prefs, results);
}

}  // namespace qb
