/*
 * Packs a player's preferences and result files into one checksummed JSON document, and puts such
 * a document back in place of the current progress. Export collects both lists, computes the
 * checksum over them and writes the file as its last step. Import parses and checks the document
 * into a Payload before it touches the disk, then fills a staging directory, copies over what is
 * not progress and exchanges the two directories. Both directions share the checksum routine, the
 * base64 alphabet and the rule for result file names, so a change to one of these must suit both.
 */
#include "app/progress_backup.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/log.h"
#include "platform/storage/data_files.h"
#include "platform/storage/file_io.h"
#include "platform/storage/sqlite_preference_store.h"

namespace qb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ImportProgress also searches for this text as a quoted literal, so the two must change together.
constexpr const char* kFormat = "quibblox-progress";
// Check accepts exactly this number, so raising it makes files of the earlier format refused.
constexpr int kVersion = 1;
// 256 MiB, the size limit import passes when it reads the file.
constexpr size_t kMaxBackupBytes = size_t{256} << 20;

// dump() without an indent gives compact text, and this json type keeps object keys sorted. Equal
// content therefore gives equal text, however the file was indented or its keys were ordered.
std::string Checksum(const json& payload) {
    return BackupChecksum(payload.dump());
}

}  // namespace

// FNV-1a: each byte is XORed in first, then the hash is multiplied, wrapping modulo 2^64. Empty
// text leaves the starting value, so the result is "fnv1a64:cbf29ce484222325".
std::string BackupChecksum(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    // Unsigned, so that a byte of 128 or more is not sign-extended into the upper bits of the
    // hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // 16 digits and the terminating zero; the format pads with leading zeros, so the length is
    // fixed.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("fnv1a64:") + hex;
}

namespace {

// A character's position is its 6-bit value: A is 0, a is 26, 0 is 52 and / is 63. FromBase64
// searches the same array.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Takes three bytes at a time as one 24-bit number and writes it as four 6-bit digits, with = for
// digits that have no byte behind them. "Hi" gives 0x486900, digits 18, 6 and 36, so "SGk=".
std::string Base64(std::string_view bytes) {
    std::string out;
    // The group count is rounded up: 4 bytes need (4 + 2) / 3 = 2 groups, 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            n |= static_cast<uint8_t>(bytes[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

// Strict decoder: line breaks, spaces and a length that is no multiple of four give nullopt. Empty
// text is valid and gives an empty string, so an empty result file survives the round trip.
std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t n = 0;
        int pad = 0;
        for (size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            // strchr also matches the alphabet's terminating zero, which is why a zero character
            // is refused separately below.
            const char* at = c == '=' ? nullptr : std::strchr(kAlphabet, c);
            // Padding may stand only in the last two places of the last group, and nothing but
            // padding may follow it: "AB=C" and "A===" are both refused.
            if (c == '=' && i + 4 == text.size() && j >= 2) {
                ++pad;
            } else if (at == nullptr || c == '\0' || pad > 0) {
                return std::nullopt;
            }
            n = n << 6 | (at ? static_cast<uint32_t>(at - kAlphabet) : 0);
        }
        out += static_cast<char>(n >> 16);
        // Each padding character drops one byte: "SGk=" has one and yields two bytes.
        if (pad < 2)
            out += static_cast<char>(n >> 8 & 255);
        if (pad < 1)
            out += static_cast<char>(n & 255);
    }
    return out;
}

// A result file's name: one plain file at the top of the data directory ending ".save".
bool IsResultFileName(const std::string& name) {
    // The length test comes first because the comparison subtracts 5 from the size. It also
    // refuses a bare ".save", while "level1.save" passes.
    if (name.size() <= 5 || name.size() > 100 || name.compare(name.size() - 5, 5, ".save") != 0 ||
        name[0] == '.')
        return false;
    // No slash is in the permitted set, so a name from a backup cannot point into another
    // directory.
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// Tells what import replaces and so must not copy from the old directory. The prefix test takes in
// files named after the store plus a dash, such as SQLite's -wal and -shm; an old one beside the
// new store would not belong to it.
bool IsProgress(const std::string& name) {
    return name == SqlitePreferenceStore::kFileName ||
           name.rfind(std::string(SqlitePreferenceStore::kFileName) + "-", 0) == 0 || IsResultFileName(name);
}

// The backup's payload, checked entry by entry; why not, when it cannot be used.
struct Payload {
    // In file order; a repeated key stays in the list twice and is set twice.
    std::vector<std::pair<std::string, PreferenceValue>> preferences;
    // Name and decoded bytes; the names have passed IsResultFileName.
    std::vector<std::pair<std::string, std::string>> files;
};

// Returns an empty string when everything holds, else the reason. The version is judged before the
// other parts, so a file with another layout is reported as another version and not as damaged. On
// failure the payload may be partly filled and must not be used.
std::string Check(const json& doc, Payload& payload) {
    // value() throws on anything but an object, hence the type test before it. A missing format
    // comes back as null, which differs from kFormat.
    if (!doc.is_object() || doc.value("format", json()) != kFormat)
        return "it is not a Quibblox progress file";
    if (!doc.contains("version") || !doc["version"].is_number_integer())
        return "it is damaged (it has no version)";
    if (doc["version"] != kVersion)
        return "it was written by another version of the game (format " + doc["version"].dump() + ")";
    if (!doc.contains("preferences") || !doc["preferences"].is_array() || !doc.contains("files") ||
        !doc["files"].is_array() || !doc.contains("checksum") || !doc["checksum"].is_string())
        return "it is damaged (parts are missing)";
    // Rebuilds the object ExportProgress hashed. The format, the version and any extra top-level
    // fields are outside the checksum.
    const json checked = {{"preferences", doc["preferences"]}, {"files", doc["files"]}};
    if (Checksum(checked) != doc["checksum"].get<std::string>())
        return "it is damaged (its checksum does not match)";
    for (const json& entry : doc["preferences"]) {
        if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string())
            return "it is damaged (a preference has no key)";
        const std::string key = entry["key"];
        // An entry must have exactly one of int and text. The range is tested on the JSON number,
        // because get<int32_t> would narrow 2147483648 without an error.
        if (entry.contains("int") && entry["int"].is_number_integer() && entry["int"] >= INT32_MIN &&
            entry["int"] <= INT32_MAX && !entry.contains("text"))
            payload.preferences.emplace_back(key, PreferenceValue(entry["int"].get<int32_t>()));
        else if (entry.contains("text") && entry["text"].is_string() && !entry.contains("int"))
            payload.preferences.emplace_back(key, PreferenceValue(entry["text"].get<std::string>()));
        else
            return "it is damaged (the preference " + key + " has no value of its type)";
    }
    for (const json& entry : doc["files"]) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            !entry.contains("base64") || !entry["base64"].is_string())
            return "it is damaged (a file entry is incomplete)";
        const std::string name = entry["name"];
        if (!IsResultFileName(name))
            return "it names a file that is no result file: " + json(name).dump();
        auto bytes = FromBase64(entry["base64"].get<std::string>());
        if (!bytes)
            return "it is damaged (the contents of " + name + " are not base64)";
        payload.files.emplace_back(name, std::move(*bytes));
    }
    return "";
}

// Everything of the old directory that is not progress, into the new one.
std::string CopyTheRest(const fs::path& from, const fs::path& to) {
    // If the directory cannot be opened, the iterator starts at its end, the loop is skipped and
    // the final return reports the error.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(from, error)) {
        const std::string name = entry.path().filename().string();
        if (IsProgress(name) || IsTemporaryFileName(name))
            continue;
        // Subdirectories are copied whole, and symbolic links are copied as links, not followed.
        fs::copy(entry.path(), to / name, fs::copy_options::recursive | fs::copy_options::copy_symlinks,
                 error);
        if (error)
            return "cannot copy " + entry.path().string() + ": " + error.message();
    }
    return error ? "cannot list " + from.string() + ": " + error.message() : "";
}

}  // namespace

BackupResult ExportProgress(const fs::path& dataDir, const fs::path& file) {
    // An explicit array, because a default json value is null: with no preferences the export
    // would then hold null, which Check refuses.
    json preferences = json::array();
    const fs::path store = dataDir / SqlitePreferenceStore::kFileName;
    std::error_code error;
    // Without a store the list stays empty and the export goes on with the result files.
    if (fs::exists(store, error)) {
        SqlitePreferenceStore prefs(store);
        for (const std::string& key : prefs.Keys()) {
            auto value = prefs.Find(key);
            if (!value)
                continue;
            if (const auto* number = std::get_if<int32_t>(&*value))
                preferences.push_back({{"key", key}, {"int", *number}});
            else
                preferences.push_back({{"key", key}, {"text", std::get<std::string>(*value)}});
        }
    }
    json files = json::array();
    DataFiles data(dataDir);
    for (const std::string& name : data.List()) {
        if (!IsResultFileName(name))
            continue;
        ReadResult bytes = data.Read(name);
        // One unreadable result file ends the export. The output is written last, so no partial
        // backup appears.
        if (!bytes.Ok())
            return {"cannot export: " + bytes.error, ""};
        files.push_back({{"name", name}, {"base64", Base64(bytes.data)}});
    }
    json payload = {{"preferences", preferences}, {"files", files}};
    json doc = {{"format", kFormat}, {"version", kVersion}};
    // Computed over the two lists alone, in the shape Check rebuilds.
    doc["checksum"] = Checksum(payload);
    doc["preferences"] = payload["preferences"];
    doc["files"] = payload["files"];
    std::string text;
    try {
        text = doc.dump(1) + "\n";
    } catch (const json::exception&) {
        return {"cannot export: a preference holds bytes that are not text", ""};
    }
    if (Status written = ReplaceFileAtomically(file, text); !written.Ok())
        return {"cannot export: " + written.error, ""};
    return {"", "Exported " + std::to_string(preferences.size()) + " preferences and " +
                    std::to_string(files.size()) + " result files to " + file.string()};
}

// Up to the end of Check the disk is only read. From there until the exchange, failures remove the
// staging directory and leave the current progress as it was.
BackupResult ImportProgress(const fs::path& dataDir, const fs::path& file, const std::string& timeText) {
    const std::string refused = "cannot import " + file.string() + ": ";
    ReadResult read = ReadWholeFile(file, kMaxBackupBytes);
    if (!read.Ok())
        return {refused + read.error, ""};
    json doc = json::parse(read.data, nullptr, /*allow_exceptions=*/false);
    // Broken JSON that still contains the format name is taken for a damaged backup, for instance
    // one cut short; anything else is a foreign file.
    if (doc.is_discarded())
        return {refused + (read.data.find("\"quibblox-progress\"") != std::string::npos
                               ? "it is damaged (it is not whole JSON)"
                               : "it is not a Quibblox progress file"),
                ""};
    Payload payload;
    if (std::string why = Check(doc, payload); !why.empty())
        return {refused + why, ""};

    // The new directory, built beside the current one so the swap is one rename.
    std::error_code error;
    const fs::path target = dataDir.lexically_normal().parent_path() / dataDir.lexically_normal().filename();
    // A first import may have no data directory yet, but the exchange needs both names to exist.
    fs::create_directories(target, error);
    // The process id keeps two imports running at once from sharing a directory; one left by an
    // earlier process with the same id is removed first.
    const fs::path staging = target.string() + ".import-" + std::to_string(::getpid());
    fs::remove_all(staging, error);
    if (!fs::create_directory(staging, error))
        return {refused + "cannot make " + staging.string() + ": " + error.message(), ""};
    // Callers build the reason before the call, so the clean-up cannot disturb errno. It has its
    // own error code for the same purpose.
    auto fail = [&](const std::string& why) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        return BackupResult{refused + why, ""};
    };
    {
        // The scopes set the order: the transaction ends before the checkpoint, and the store is
        // closed before the directories are exchanged.
        SqlitePreferenceStore prefs(staging / SqlitePreferenceStore::kFileName);
        {
            PreferenceStore::Transaction all(prefs);
            for (const auto& [key, value] : payload.preferences)
                prefs.Set(key, value);
        }
        prefs.Checkpoint();
        // Results of the writes are not looked at one by one; this test is what stops an import
        // whose preferences did not reach the disk.
        if (!prefs.IsPersistent())
            return fail("cannot write the new preferences: " + prefs.UnsavedReason());
    }
    DataFiles staged(staging);
    for (const auto& [name, bytes] : payload.files) {
        if (Status written = staged.Replace(name, bytes); !written.Ok())
            return fail(written.error);
    }
    // Names that count as progress are skipped there, so the old files cannot overwrite the new
    // ones staged above.
    if (std::string why = CopyTheRest(target, staging); !why.empty())
        return fail(why);

    // One atomic exchange: the data directory's name holds the new progress, the staging
    // name the old one, which then moves to its keeping place.
    if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0)
        return fail(std::string("cannot swap in the new progress: ") + std::strerror(errno));
    // Colons become dashes for the folder name: 07:08:09 turns into 07-08-09.
    std::string stamp = timeText;
    for (char& c : stamp) {
        if (c == ':')
            c = '-';
    }
    fs::path kept = target.string() + ".before-import-" + stamp;
    // A second import with the same time text gets the suffix -2, the next -3, so an earlier kept
    // folder is not reused.
    for (int n = 2; fs::exists(kept, error); ++n)
        kept = target.string() + ".before-import-" + stamp + "-" + std::to_string(n);
    // Since the exchange, the staging name holds the old progress. The import has already
    // succeeded, so a failed rename is no error: the old directory stays where it is and the
    // message gives that path.
    fs::rename(staging, kept, error);
    if (error)
        kept = staging;
    return {"", "Imported " + std::to_string(payload.preferences.size()) + " preferences and " +
                    std::to_string(payload.files.size()) + " result files from " + file.string() +
                    "; the earlier progress is kept in " + kept.string()};
}

}  // namespace qb
