#pragma once
// Progress backups for desktop players: `quibblox --export-progress FILE` and
// `--import-progress FILE`.
//
// The export is one JSON file: the preference store's entries (coins, stars, levels, themes,
// switches, the calendar's keys ...) with their types, and every result file (`*.save` at the
// top of the data directory) in base64, with a checksum over both:
//
//   {"format": "quibblox-progress", "version": 1,
//    "preferences": [{"key": "remaining_coins", "int": 1420}, {"key": "...", "text": "..."}],
//    "files": [{"name": "level1.save", "base64": "..."}],
//    "checksum": "fnv1a64:0123456789abcdef"}
//
// The service settings (keys, ids) live in the settings file, never in the data directory,
// so no secret can reach an export.
//
// Import checks the whole file first (format, version, checksum, every entry and name) and
// changes nothing when any of it is wrong. Then it builds the new data directory beside the
// current one (new progress plus everything of the old directory that is not progress: the
// analytics log, crash reports, ...) and swaps the two in one atomic rename; the old
// directory stays beside it as DATA.before-import-TIME. The game must not be running.

#include <filesystem>
#include <string>
#include <string_view>

namespace qb {

struct BackupResult {
    std::string error;    // empty on success; else one line saying why
    std::string message;  // on success: what was done
    bool Ok() const { return error.empty(); }
};

// "fnv1a64:" and 16 hex digits over the payload's compact JSON text ({"preferences": [...],
// "files": [...]}): a check against damage in transit, not a signature.
std::string BackupChecksum(std::string_view payloadText);

BackupResult ExportProgress(const std::filesystem::path& dataDir, const std::filesystem::path& file);
// `timeText` names the folder the old progress is kept in.
BackupResult ImportProgress(const std::filesystem::path& dataDir, const std::filesystem::path& file,
                            const std::string& timeText);

}  // namespace qb
