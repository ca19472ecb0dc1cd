#pragma once
// `quibblox --report [--json]`: what the event log of a data directory (sqlite_event_log.h)
// tells a level designer, read without changing the file.
//
//   sessions      runs of the game that opened the log
//   levels        per level: loaded ("load_level"), won ("level_complete"), lost
//                 ("level_failed"), skipped with coins ("level_skipped") or after the continue
//                 video ("skip_level_game_over"), and the fail rate: lost / (won + lost)
//   power-ups     bought: trash, shuffle, brick break, skip level, timer freeze, extra time;
//                 and how often each was refused for lack of coins
//   rush          games, best and average score, the scores in order
//   coins         earned and spent: the rises and falls of the balance ("coins_left")
//                 between consecutive events that report it. Changes between two such events
//                 are netted, so these are lower bounds.
//
// The log keeps only its newest events (see its bound), so the report covers those.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qb {

struct AnalyticsSummary {
    struct Level {
        int64_t started = 0, won = 0, lost = 0, skipped = 0;
    };
    int64_t sessions = 0;
    int64_t events = 0;
    std::string firstTime, lastTime;
    std::map<int64_t, Level> levels;
    std::map<std::string, int64_t> powerUpsBought;   // by power-up
    std::map<std::string, int64_t> powerUpsRefused;  // for lack of coins
    std::vector<int64_t> rushScores;
    int64_t coinsEarned = 0, coinsSpent = 0;
};

// Reads the log; empty on success, else one line saying why not.
std::string ReadAnalyticsSummary(const std::filesystem::path& file, AnalyticsSummary& summary);

std::string SummaryText(const AnalyticsSummary& summary, const std::filesystem::path& file);
std::string SummaryJson(const AnalyticsSummary& summary);

// The whole command: prints to standard output (errors to standard error); the exit status.
int RunReport(const std::filesystem::path& dataDir, bool json);

}  // namespace qb
