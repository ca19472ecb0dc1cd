// Progress backups: an export of a played data directory imported on a fresh one restores
// levels, stars, coins and themes, keeps the old progress beside it and carries no secret;
// a damaged, foreign or crafted file is refused in one line and changes nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/progress_backup.h"
#include "platform/core/log.h"
#include "platform/storage/sqlite_preference_store.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// the same as an empty file.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
void Write(const fs::path& file, const std::string& text) {
    // Replaces what the file held; the temporary stream closes at the semicolon, so the next
    // statement can read the result.
    std::ofstream(file, std::ios::binary) << text;
}

// Every file under `dir` with its bytes (the SQLite store by its entries, which is what it holds).
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        // Folders are passed over, so an empty one leaves no trace in a snapshot.
        if (!entry.is_regular_file())
            continue;
        // Names are relative to the directory, so snapshots of two different directories can be
        // compared.
        const std::string name = entry.path().lexically_relative(dir).string();
        // A prefix match, so the files SQLite puts beside its database, such as a journal, are
        // skipped too. Their bytes can differ while the stored entries are equal.
        if (name.rfind("prefs.sqlite", 0) == 0)
            continue;
        files[name] = Read(entry.path());
    }
    SqlitePreferenceStore prefs(dir / "prefs.sqlite");
    for (const std::string& key : prefs.Keys()) {
        auto value = prefs.Find(key);
        // The "pref " prefix keeps a key from meeting a file name in the same map. Integers become
        // decimal text, so an integer 1 and the text "1" look alike here.
        files["pref " + key] =
            value->index() == 0 ? std::to_string(std::get<0>(*value)) : std::get<1>(*value);
    }
    return files;
}

class ProgressBackupTest : public ::testing::Test {
protected:
    // Builds two directories that differ in every respect the import must handle: preferences and
    // result files to carry over, and event logs and a crash report that have to stay where they
    // are.
    void SetUp() override {
        Log::SetEcho(false);
        // The process id keeps test processes running at the same time out of each other's
        // folders; the removal below clears what an earlier process with the same id may have
        // left.
        root_ = fs::temp_directory_path() / ("quibblox-backup-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        played_ = root_ / "played";
        fresh_ = root_ / "fresh";
        backup_ = root_ / "progress.json";
        fs::create_directories(played_);
        fs::create_directories(fresh_);
        {
            // The enclosing block closes the store before the tests open it. Its five integers and
            // three texts are the 8 preferences that the export message counts.
            SqlitePreferenceStore prefs(played_ / "prefs.sqlite");
            prefs.SetInt("remaining_coins", 1420);
            prefs.SetInt("current_level", 4);
            prefs.SetInt("unlocked_level", 4);
            prefs.SetInt("total_star_count", 8);
            prefs.SetInt("volcano_theme_bg", 1);
            prefs.SetText("current_theme_bg", "volcano_theme_bg");
            prefs.SetText("current_theme_monsters", "chinese_theme_monsters");
            prefs.SetText("LastRewardTime", "2026-03-29T01:30:00.0000000+00:00");
        }
        // The length 12 is passed because the text begins with a zero byte, at which a plain C
        // string would end. The level number makes the three files differ, so a mix-up between
        // them would show.
        for (int level = 1; level <= 3; ++level)
            Write(played_ / ("level" + std::to_string(level) + ".save"),
                  std::string("\0\x01\xff\xfe result ", 12) + std::to_string(level));
        Write(played_ / "analytics.sqlite", "the played machine's own event log");
        {
            // The fresh directory already has a coin count, so the import has to replace a value
            // and not just fill gaps.
            SqlitePreferenceStore prefs(fresh_ / "prefs.sqlite");
            prefs.SetInt("remaining_coins", 1400);
        }
        Write(fresh_ / "analytics.sqlite", "this machine's event log");
        fs::create_directories(fresh_ / "crash-reports");
        Write(fresh_ / "crash-reports" / "crash-1.txt", "an old report");
    }
    void TearDown() override {
        // Runs after a failed assertion as well, so the folders do not pile up.
        fs::remove_all(root_);
        Log::SetEcho(true);
    }
    // Folders beside the fresh data directory other than itself.
    std::vector<fs::path> Beside() const {
        // Leaves out the folders and files the tests make themselves, including the input whose
        // name starts with "crafted". What remains was put there by the import: a kept copy or a
        // staging folder.
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(root_)) {
            if (entry.path() != played_ && entry.path() != fresh_ && entry.path() != backup_ &&
                entry.path().filename().string().rfind("crafted", 0) != 0)
                found.push_back(entry.path());
        }
        return found;
    }

    fs::path root_, played_, fresh_, backup_;
};

TEST_F(ProgressBackupTest, ExportThenImportOnAFreshDirectoryRestoresTheProgress) {
    const BackupResult exported = ExportProgress(played_, backup_);
    ASSERT_TRUE(exported.Ok()) << exported.error;
    EXPECT_EQ(exported.message, "Exported 8 preferences and 3 result files to " + backup_.string());
    // Taken before the import, to be compared later with the copy kept beside the directory.
    const auto freshBefore = Snapshot(fresh_);

    const BackupResult imported = ImportProgress(fresh_, backup_, "2026-03-29T02:00:00.000Z");
    ASSERT_TRUE(imported.Ok()) << imported.error;
    // The instant is an argument of the import, which makes the folder's name predictable: its
    // colons become hyphens, so 02:00:00.000Z turns into 02-00-00.000Z.
    const fs::path kept = root_ / "fresh.before-import-2026-03-29T02-00-00.000Z";
    EXPECT_NE(imported.message.find("the earlier progress is kept in " + kept.string()), std::string::npos)
        << imported.message;

    auto now = Snapshot(fresh_);
    auto played = Snapshot(played_);
    // Progress comes from the export; what is not progress stays this machine's.
    EXPECT_EQ(now["analytics.sqlite"], "this machine's event log");
    EXPECT_EQ(now["crash-reports/crash-1.txt"], "an old report");
    // These entries differ between the two machines by design and were checked above. Erasing a
    // key that is absent, as the crash report is from the played side, does nothing.
    for (auto* files : {&now, &played}) {
        files->erase("analytics.sqlite");
        files->erase("crash-reports/crash-1.txt");
    }
    // Equality of the whole maps also rules out leftovers: the fresh directory's 1400 coins must
    // have given way to 1420.
    EXPECT_EQ(now, played);
    // The kept copy holds the event log and the crash report too, not the progress alone.
    EXPECT_EQ(Snapshot(kept), freshBefore) << "the old progress is kept whole beside it";
    EXPECT_EQ(Beside(), std::vector<fs::path>{kept}) << "no staging folder is left";
}

TEST_F(ProgressBackupTest, ADamagedForeignOrCraftedFileIsRefusedInOneLineAndNothingChanges) {
    ASSERT_TRUE(ExportProgress(played_, backup_).Ok());
    const std::string good = Read(backup_);
    // Edits the first match in the exported text and leaves the checksum as it was. EXPECT is used
    // because ASSERT needs a function that returns nothing; text that is not found comes back
    // unchanged.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Files that name a path outside the data directory, or no result file, with checksums
    // that match: made on purpose, not by damage.
    auto naming = [&](const std::string& name) {
        nlohmann::json doc = nlohmann::json::parse(good);
        doc["files"][0]["name"] = name;
        // The checksum covers the preferences and files alone. The library's objects keep their
        // keys sorted, so the order of the two members here does not affect the dumped text. As
        // the version lies outside the checksum, changing it is reported as a format problem, not
        // as damage.
        doc["checksum"] = BackupChecksum(
            nlohmann::json{{"preferences", doc["preferences"]}, {"files", doc["files"]}}.dump());
        return doc.dump();
    };
    struct Case {
        const char* what;
        std::string text;
        const char* why;
    };
    // Half of a real export counts as damaged, while text that was never an export counts as
    // foreign, so the two messages must not be swapped.
    const Case cases[] = {
        {"a changed coin count", replaced("1420", "9420"), "it is damaged (its checksum does not match)"},
        {"a changed result byte", replaced("AAH//iByZXN1bHQgMQ==", "AAH//iByZXN1bHQgMg=="),
         "it is damaged (its checksum does not match)"},
        {"cut short", good.substr(0, good.size() / 2), "it is damaged (it is not whole JSON)"},
        {"another program's JSON", "{\"levels\": [1, 2, 3]}", "it is not a Quibblox progress file"},
        {"not JSON at all", "PK\x03\x04 a zip file", "it is not a Quibblox progress file"},
        {"a newer format", replaced("\"version\": 1", "\"version\": 2"),
         "it was written by another version of the game (format 2)"},
        {"an escaping file name", naming("../escape.save"),
         "it names a file that is no result file: \"../escape.save\""},
        {"the store's own file", naming("prefs.sqlite"),
         "it names a file that is no result file: \"prefs.sqlite\""},
        {"a hidden file", naming(".profile.save"),
         "it names a file that is no result file: \".profile.save\""},
    };
    // One snapshot serves all the cases, so a change made by one of them would also show in those
    // after it.
    const auto before = Snapshot(fresh_);
    for (const Case& c : cases) {
        Write(root_ / "crafted.json", c.text);
        const BackupResult result =
            ImportProgress(fresh_, root_ / "crafted.json", "2026-03-29T02:00:00.000Z");
        EXPECT_EQ(result.error, "cannot import " + (root_ / "crafted.json").string() + ": " + c.why)
            << c.what;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << c.what;
        EXPECT_EQ(Snapshot(fresh_), before) << c.what << ": nothing changed";
        // A refusal leaves neither a staging folder nor a kept copy of the old progress.
        EXPECT_TRUE(Beside().empty()) << c.what;
        // Seen from the fresh directory, "../escape.save" is this path.
        EXPECT_FALSE(fs::exists(root_ / "escape.save")) << c.what;
    }
}

}  // namespace
}  // namespace qb
