/*
 * Reads the game's SQLite event log and turns it into a summary, printed either as plain text
 * tables or as JSON. RunReport drives it: ReadAnalyticsSummary checks the file and gathers the
 * joined rows back into events, Count adds each finished event to the totals, then SummaryText or
 * SummaryJson formats them. Events must be counted in id order, because coins earned and spent are
 * derived from the difference between successive balances. Errors travel as strings, where an
 * empty one means success.
 */
#include "app/analytics_report.h"

#include <sqlite3.h>

#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/local/sqlite_event_log.h"

namespace qb {
namespace {

// The events that buy a power-up, and those that refuse one for lack of coins.
struct PowerUp {
    // Serves as the printed label, the key in both count maps and the JSON key.
    const char* name;
    const char* bought;
    const char* refused;
};
// Event names are matched by exact spelling, and the order here is the order in both outputs.
constexpr PowerUp kPowerUps[] = {
    {"trash", "trash_complete", "no_coins_trash"},
    {"shuffle", "shuffled", "no_coins_shuffle"},
    {"brick break", "brick_destroyed", "no_coins_brick_destroy"},
    {"skip level", "level_skipped", "no_coins_skip_level"},
    {"timer freeze", "freeze_time", "no_coins_freeze"},
    {"extra time", "added_extra_time", "no_coins_extr_time"},
};

// One event folded together from its joined rows; id 0 means none has been read yet.
struct Row {
    int64_t id = 0;
    std::string time, name;
    std::map<std::string, double> values;  // parameters by name (integers are exact below 2^53)
};

// A missing parameter reads as 0, so callers that must tell it from a real zero pass `has`.
int64_t Int(const Row& row, const char* name, bool* has = nullptr) {
    auto it = row.values.find(name);
    if (has)
        *has = it != row.values.end();
    return it == row.values.end() ? 0 : static_cast<int64_t>(it->second);
}

// The balance and its flag belong to the caller, because they must survive from one event to the
// next.
void Count(AnalyticsSummary& s, const Row& row, int64_t& balance, bool& knowBalance) {
    const std::string& n = row.name;
    if (n == "load_level")
        ++s.levels[Int(row, "level")].started;
    else if (n == "level_complete")
        ++s.levels[Int(row, "level")].won;
    else if (n == "level_failed")
        ++s.levels[Int(row, "level")].lost;
    else if (n == "level_skipped" || n == "skip_level_game_over")
        ++s.levels[Int(row, "level")].skipped;
    else if (n == "rush_game_over")
        s.rushScores.push_back(Int(row, "score"));
    // Kept apart from the chain above because one event can count twice: "level_skipped" is both a
    // level outcome and a bought power-up.
    for (const PowerUp& p : kPowerUps) {
        if (n == p.bought)
            ++s.powerUpsBought[p.name];
        if (n == p.refused)
            ++s.powerUpsRefused[p.name];
    }
    bool has = false;
    const int64_t coins = Int(row, "coins_left", &has);
    if (has) {
        // The first balance seen is just a baseline. Balances of 100, 150 and 120 give 50 earned
        // and 30 spent.
        if (knowBalance) {
            if (coins > balance)
                s.coinsEarned += coins - balance;
            else
                s.coinsSpent += balance - coins;
        }
        balance = coins;
        knowBalance = true;
    }
}

// Share of finished attempts that were lost, leaving skips out: 3 won and 1 lost give "25%". With
// nothing finished it returns a dash, avoiding a division by zero.
std::string Percent(const AnalyticsSummary::Level& level) {
    const int64_t finished = level.won + level.lost;
    if (finished == 0)
        return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.0f%%",
                  100.0 * static_cast<double>(level.lost) / static_cast<double>(finished));
    return text;
}

}  // namespace

// Adds to the event counts already in `summary`, so pass a fresh one. After a failure it may be
// partly filled.
std::string ReadAnalyticsSummary(const std::filesystem::path& file, AnalyticsSummary& summary) {
    // With an error code, a failed file check returns false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return "no analytics events recorded: " + file.string() + " does not exist";
    sqlite3* db = nullptr;
    const std::string uri = "file:" + file.string() + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it holds the message and
        // still has to be closed.
        std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return "cannot read " + file.string() + ": " + why;
    }
    // Shared by the queries below: once it is set, the later ones are skipped.
    std::string why;
    auto query = [&](const char* sql, auto&& each) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db);
            return;
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            each(stmt);
        // The message is read before finalizing, while it still describes the failed step.
        if (rc != SQLITE_DONE)
            why = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    };
    auto text = [](sqlite3_stmt* stmt, int column) {
        // SQLite owns this text and may discard it at the next step, hence the copy.
        const unsigned char* value = sqlite3_column_text(stmt, column);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    };
    query("PRAGMA application_id", [&](sqlite3_stmt* stmt) {
        if (sqlite3_column_int(stmt, 0) != 0x51425841)
            why = "it is not the game's event log";
    });
    if (why.empty())
        query("SELECT count(*) FROM sessions",
              [&](sqlite3_stmt* stmt) { summary.sessions = sqlite3_column_int64(stmt, 0); });
    // Events in order with their parameters; screen views (form 3) are not counted here.
    Row row;
    int64_t balance = 0;
    bool knowBalance = false;
    // An event is complete once a row with another id arrives, so it is counted then. The id check
    // skips the empty row held at the start.
    auto finish = [&] {
        if (row.id == 0)
            return;
        ++summary.events;
        if (summary.firstTime.empty())
            summary.firstTime = row.time;
        summary.lastTime = row.time;
        Count(summary, row, balance, knowBalance);
    };
    if (why.empty())
        query(
            "SELECT e.id, e.time, e.name, p.name, coalesce(p.integer, p.real) FROM events e"
            " LEFT JOIN parameters p ON p.event = e.id WHERE e.form < 3 ORDER BY e.id, p.position",
            [&](sqlite3_stmt* stmt) {
                // An event with three parameters arrives as three rows, adjacent thanks to the
                // ORDER BY; a changed id therefore marks a new event.
                const int64_t id = sqlite3_column_int64(stmt, 0);
                if (id != row.id) {
                    finish();
                    row = Row{id, text(stmt, 1), text(stmt, 2), {}};
                }
                // The left join keeps events without parameters, giving them one row with a null
                // name. A parameter with no numeric value is stored as 0.
                if (sqlite3_column_type(stmt, 3) != SQLITE_NULL)
                    row.values[text(stmt, 3)] = sqlite3_column_double(stmt, 4);
            });
    // No later row follows the last event to trigger its count, so it is counted here.
    finish();
    sqlite3_close(db);
    return why.empty() ? "" : "cannot read " + file.string() + ": " + why;
}

std::string SummaryText(const AnalyticsSummary& s, const std::filesystem::path& file) {
    std::ostringstream out;
    out << "Analytics of " << file.string() << "\n";
    out << "sessions " << s.sessions << ", events " << s.events;
    if (!s.firstTime.empty())
        out << " from " << s.firstTime << " to " << s.lastTime;
    out << "\n\nlevels\n";
    char line[128];
    std::snprintf(line, sizeof line, "%7s %8s %5s %5s %8s %10s\n", "level", "started", "won", "lost",
                  "skipped", "fail rate");
    out << line;
    for (const auto& [number, level] : s.levels) {
        std::snprintf(line, sizeof line, "%7lld %8lld %5lld %5lld %8lld %10s\n",
                      static_cast<long long>(number), static_cast<long long>(level.started),
                      static_cast<long long>(level.won), static_cast<long long>(level.lost),
                      static_cast<long long>(level.skipped), Percent(level).c_str());
        out << line;
    }
    out << "\npower-ups bought (refused for lack of coins)\n";
    for (const PowerUp& p : kPowerUps) {
        // Looks up without inserting, as the summary is const; a power-up with no events shows 0.
        auto count = [](const std::map<std::string, int64_t>& m, const char* key) {
            auto it = m.find(key);
            return it == m.end() ? int64_t{0} : it->second;
        };
        out << "  " << p.name << " " << count(s.powerUpsBought, p.name) << " ("
            << count(s.powerUpsRefused, p.name) << ")\n";
    }
    out << "\nrush games " << s.rushScores.size();
    if (!s.rushScores.empty()) {
        int64_t best = 0, sum = 0;
        for (int64_t score : s.rushScores) {
            best = std::max(best, score);
            sum += score;
        }
        // Integer division drops the fraction: scores 10 and 15 average 12. The size is cast to
        // keep the division signed.
        out << ", best " << best << ", average " << sum / static_cast<int64_t>(s.rushScores.size())
            << ", scores";
        for (int64_t score : s.rushScores)
            out << " " << score;
    }
    out << "\n\ncoins earned " << s.coinsEarned << ", spent " << s.coinsSpent
        << " (changes of the balance seen between events that report it)\n";
    return out.str();
}

std::string SummaryJson(const AnalyticsSummary& s) {
    // The ordered variant writes keys in insertion order.
    nlohmann::ordered_json j;
    j["sessions"] = s.sessions;
    j["events"] = s.events;
    j["first"] = s.firstTime;
    j["last"] = s.lastTime;
    j["levels"] = nlohmann::ordered_json::array();
    for (const auto& [number, level] : s.levels) {
        nlohmann::ordered_json l{{"level", number},
                                 {"started", level.started},
                                 {"won", level.won},
                                 {"lost", level.lost},
                                 {"skipped", level.skipped}};
        const int64_t finished = level.won + level.lost;
        // A fraction here, not a percentage: 3 won and 1 lost give 0.25, and null when nothing was
        // finished.
        l["failRate"] = finished == 0 ? nlohmann::ordered_json(nullptr)
                                      : nlohmann::ordered_json(static_cast<double>(level.lost) / finished);
        j["levels"].push_back(l);
    }
    for (const PowerUp& p : kPowerUps) {
        auto bought = s.powerUpsBought.find(p.name);
        auto refused = s.powerUpsRefused.find(p.name);
        j["powerUps"][p.name] = {{"bought", bought == s.powerUpsBought.end() ? 0 : bought->second},
                                 {"refused", refused == s.powerUpsRefused.end() ? 0 : refused->second}};
    }
    j["rushScores"] = s.rushScores;
    j["coins"] = {{"earned", s.coinsEarned}, {"spent", s.coinsSpent}};
    return j.dump(2) + "\n";
}

int RunReport(const std::filesystem::path& dataDir, bool json) {
    const std::filesystem::path file = dataDir / SqliteEventLog::kFileName;
    AnalyticsSummary summary;
    if (std::string why = ReadAnalyticsSummary(file, summary); !why.empty()) {
        // Errors go to stderr, so stdout carries nothing but the report.
        std::fprintf(stderr, "quibblox: %s\n", why.c_str());
        return 1;
    }
    std::cout << (json ? SummaryJson(summary) : SummaryText(summary, file));
    return 0;
}

}  // namespace qb
