#pragma once
// SqliteEventLog: the desktop analytics service. Every event the game logs is appended to an
// SQLite database in the data directory ("analytics.sqlite"): its time, its name, which of the
// three forms sent it and its typed parameters in the order they were logged. Screen views
// are kept in the same table, with their screen class. Nothing is sent anywhere;
// `quibblox --report` reads the file (analytics_report.h).
//
// Tables (schema version 1, application id "QBXA"):
//   sessions(id, started)                      one row per run that opened the log
//   events(id, session, time, name, form, screen_class)
//   parameters(event, position, name, integer, real)   one of integer/real is set
//
// The log is bounded: past `maxEvents` events (kDefaultMaxEvents, about 10 MB of file) the
// oldest are dropped as new ones arrive, so a long-played game never grows it further.
//
// Names and values reach SQLite only as bound parameters. Each event is its own small
// transaction (write-ahead log, synchronous=NORMAL: a kill loses nothing committed; a power
// cut may lose the last events but never damages the file). When the file cannot be opened
// or written (a read-only or full disk, a damaged or foreign file), one line says so and the
// events of the run are dropped; the game is never told. A damaged or foreign file is not
// modified.
//
// Event times come from the engine's clock (wall_clock.h), so a scenario's `clock set`
// stamps its events. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/analytics.h"

namespace qb {

class Engine;

class SqliteEventLog final : public Analytics {
public:
    static constexpr std::string_view kFileName = "analytics.sqlite";
    static constexpr int64_t kDefaultMaxEvents = 100000;

    // Opens or creates the log; `engine` gives the clock (null: the system clock).
    SqliteEventLog(std::filesystem::path file, const Engine* engine, int64_t maxEvents = kDefaultMaxEvents);
    ~SqliteEventLog() override;
    SqliteEventLog(const SqliteEventLog&) = delete;
    SqliteEventLog& operator=(const SqliteEventLog&) = delete;

    // False when events are being dropped.
    bool IsKeeping() const { return database_ != nullptr; }

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int32_t value) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetCurrentScreen(std::string_view screenName, std::string_view screenClass) override;
    std::string LoginEventName() override { return "login"; }

private:
    class Database;

    void Append(std::string_view name, int form, const std::vector<AnalyticsParameter>& parameters,
                std::string_view screenClass);
    void GiveUp(const std::string& why);

    std::filesystem::path file_;
    const Engine* engine_;
    int64_t maxEvents_;
    std::unique_ptr<Database> database_;
};

// Sends every call to two services: the first answers the login event's name.
class AnalyticsTee final : public Analytics {
public:
    AnalyticsTee(Analytics& first, Analytics& second) : first_(first), second_(second) {}
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int32_t value) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetCurrentScreen(std::string_view screenName, std::string_view screenClass) override;
    std::string LoginEventName() override { return first_.LoginEventName(); }

private:
    Analytics& first_;
    Analytics& second_;
};

}  // namespace qb
