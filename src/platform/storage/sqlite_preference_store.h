#pragma once
// The preference store on disk: one SQLite database, "prefs.sqlite" in the data directory.
//
// Guarantees:
//   - Every write is its own committed transaction before the call returns (write-ahead log,
//     synchronous=FULL): neither a kill nor a power cut afterwards loses it.
//   - Keys and texts only ever reach SQLite as bound parameters of prepared statements.
//   - The table holds one row per key: `key` TEXT, `value` an INTEGER (32-bit range) or TEXT.
//     The file carries our application id and schema version.
//
// Opening (the constructor never fails):
//   - No file: a new database is created (the folder must exist; see CreateDataDir).
//   - An existing file is first checked through a read-only connection that cannot change it
//     or create anything next to it: integrity check, application id, schema version, table
//     layout. An empty file counts as a new database.
//   - A file that cannot be opened, is not a database, fails the check or has another schema
//     is never written, moved or deleted. The store logs one error line naming the file and
//     the reason, and serves the defaults; writes then go to memory for this run only, so
//     the game behaves consistently until it quits and the file stays as it was, for the
//     player or a developer to look at.
//   - If a write or read fails later (disk full, I/O error), the store logs one error line,
//     copies what it can still read into memory and goes on in memory for the rest of the run.
//
// Not copyable. Main thread only.

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/storage/memory_preference_store.h"
#include "platform/storage/preference_store.h"

namespace qb {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // Opens or creates the database at `file` (normally dataDir / kFileName).
    explicit SqlitePreferenceStore(std::filesystem::path file);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // False once the store runs on memory only (the file could not be used).
    bool IsPersistent() const { return database_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }

protected:
    std::optional<PreferenceValue> Load(std::string_view key) const override;
    void Store(std::string_view key, const PreferenceValue& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    void Sync() override;
    std::vector<std::string> AllKeys() const override;

private:
    class Database;  // the connection and its prepared statements

    // Logs `why` once, keeps what can still be read and continues in memory.
    void FallBackToMemory(const std::string& why) const;

    std::filesystem::path file_;
    // Both change when a failing read makes the store fall back to memory, hence mutable.
    mutable std::unique_ptr<Database> database_;
    mutable MemoryPreferenceStore memory_;
};

}  // namespace qb
