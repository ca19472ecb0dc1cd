#pragma once
// The preference store on disk: one SQLite database, "prefs.sqlite" in the data directory.
//
// Guarantees:
//   - Every write is its own committed transaction before the call returns (write-ahead log,
//     synchronous=FULL): neither a kill nor a power cut afterwards loses it. The writes of a
//     Transaction are one SQLite transaction, committed when the outermost group ends.
//   - The write-ahead log stays small: it is folded in every few commits and cut back to
//     64 KiB, and Checkpoint() (at start and after each level end) truncates it.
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
//   - A read-only data directory (or file) is read through a read-only connection: the
//     stored progress is shown, one line says it will not be saved, and writes stay in memory.
//     A sound file that cannot be opened for writing (a full disk at start) is shown the same way.
//   - If a write fails later (a full disk, a file-size limit), the store logs one error line
//     and goes on in memory with everything it had; each later write tries to save the whole
//     backlog in one transaction, so once the disk has room again nothing is lost.
//   - If a read fails later, the store copies what it can still read into memory and goes
//     on in memory for the rest of the run.
//   - UnsavedReason() says why writes are not reaching the disk ("the disk is full"), empty
//     while they are.
//
// Not copyable. Main thread only.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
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

    // False while writes are not reaching the file (it could not be used, or the disk
    // refuses them for now).
    bool IsPersistent() const { return database_ != nullptr && !behind_; }
    const std::filesystem::path& File() const { return file_; }

protected:
    std::optional<PreferenceValue> Load(std::string_view key) const override;
    void Store(std::string_view key, const PreferenceValue& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    void Sync() override;
    std::vector<std::string> AllKeys() const override;
    void BeginGroup() override;
    void EndGroup() override;
    void Compact() override;
    std::string WhyUnsaved() const override;

private:
    class Database;  // the connection and its prepared statements

    // One write, kept while its group is open so a failed commit can be replayed in memory.
    struct GroupWrite {
        enum class Kind { Set, Erase, EraseAll };
        Kind kind;
        std::string key;
        std::optional<PreferenceValue> value;
    };

    bool Writing() const;
    void Write(GroupWrite write);
    void ApplyToMemory(const GroupWrite& write) const;
    // Memory takes the committed rows and the open group's writes.
    void CopyCommittedToMemory() const;
    // Logs `why` once, keeps what can still be read and continues in memory for good.
    void FallBackToMemory(const std::string& why) const;
    // Logs `why` once and continues in memory, saving the backlog at the next chance.
    void FallBehind(const std::string& why, const std::string& reason);
    // Saves the backlog in one transaction when the disk takes it.
    void CatchUp();

    std::filesystem::path file_;
    // These change when a failing read makes the store fall back to memory, hence mutable.
    mutable std::unique_ptr<Database> database_;
    mutable MemoryPreferenceStore memory_;
    mutable std::string unsaved_;
    // Behind: memory holds every value and `dirty_` the keys not yet saved.
    bool behind_ = false;
    mutable std::set<std::string, std::less<>> dirty_;
    mutable bool dirtyAll_ = false;
    std::vector<GroupWrite> groupWrites_;
};

}  // namespace qb
