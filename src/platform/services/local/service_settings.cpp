/*
 * Finds the settings file, reads it and hands back plain values, turning a failed read into empty
 * settings. LoadServiceSettings drives the rest: SettingsFileFor picks the path,
 * ReadServiceSettings parses it and cuts the error text, and the two IsWellFormed checks only
 * decide whether a warning is logged. Nothing is cached, so each load looks at the file again.
 */
#include "platform/services/local/service_settings.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/json_reader.h"

namespace qb {
namespace {

// The reader's messages may quote the file: a parse error ends in "...; last read: '<text>'",
// a type error in "..., found the integer 12". Settings hold secrets, so a message keeps only
// the file, the field and the place: everything from the first quoting part on is dropped.
std::string WithoutQuotedValues(std::string message) {
    const std::string_view parseError = "parse error at line ";
    if (const size_t at = message.find(parseError); at != std::string::npos) {
        // "parse error at line 3, column 7: syntax error ..." keeps "... column 7".
        const size_t detail = message.find(':', at + parseError.size());
        if (detail != std::string::npos)
            message.resize(detail);
        return message;
    }
    if (const size_t found = message.find(", found"); found != std::string::npos)
        message.resize(found);
    // Keeps the words "cannot parse" themselves and drops what follows, which may be the text that
    // failed.
    if (const size_t cannotParse = message.find("cannot parse"); cannotParse != std::string::npos)
        message.resize(cannotParse + std::string_view("cannot parse").size());
    return message;
}

// An unset variable and one set to nothing both come back empty, so callers need one test for
// both.
std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

}  // namespace

ServiceSettingsResult ReadServiceSettings(const std::filesystem::path& file) {
    ServiceSettingsResult result;
    const JsonReadResult read = ReadJsonRecordFile(file, result.settings);
    if (!read.Ok()) {
        // The reader is given result.settings itself, so whatever it may have filled in before
        // failing is cleared: a failed result never carries half a file.
        result.settings = {};
        result.error = WithoutQuotedValues(read.error);
    }
    return result;
}

std::filesystem::path SettingsFileFor(const std::optional<std::string>& explicitFile) {
    if (explicitFile)
        return *explicitFile;
    const std::string configHome = EnvironmentValue("XDG_CONFIG_HOME");
    if (!configHome.empty())
        return std::filesystem::path(configHome) / "quibblox" / "settings.json";
    const std::string home = EnvironmentValue("HOME");
    if (!home.empty())
        return std::filesystem::path(home) / ".config" / "quibblox" / "settings.json";
    return {};
}

ServiceSettings LoadServiceSettings(const std::optional<std::string>& explicitFile, bool useDefaultFile) {
    if (!explicitFile && !useDefaultFile)
        return {};
    const std::filesystem::path file = SettingsFileFor(explicitFile);
    if (file.empty())
        return {};
    // Only the default file may be absent in silence. A missing explicit file goes on to the
    // reader, whose failure is then logged as an error.
    if (!explicitFile) {
        // The error_code overload reports failure without throwing; a path that cannot be examined
        // counts as absent.
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored))
            return {};
    }
    ServiceSettingsResult read = ReadServiceSettings(file);
    if (!read.Ok()) {
        const std::string line = "Service settings not read, going on without them: " + read.error;
        if (explicitFile)
            Log::Error(line);
        else
            Log::Warning(line);
        return {};
    }
    // Passed on all the same: the service decides what a key it cannot use means.
    if (!read.settings.rewardedVideoAppKey.empty() &&
        !IsWellFormedAdAppKey(read.settings.rewardedVideoAppKey))
        Log::Warning("Service settings: rewardedVideoAppKey is not 8 lowercase hexadecimal characters");
    if (!read.settings.secondaryAnalyticsApiKey.empty() &&
        !IsWellFormedSecondaryAnalyticsKey(read.settings.secondaryAnalyticsApiKey))
        Log::Warning("Service settings: secondaryAnalyticsApiKey is not 20 uppercase letters and digits");
    return read.settings;
}

// Upper case fails: "1a2b3c4d" passes, "1A2B3C4D" stops at its second character. Plain range tests
// keep the answer independent of the locale.
bool IsWellFormedAdAppKey(const std::string& key) {
    if (key.size() != 8)
        return false;
    for (const char c : key) {
        const bool digit = c >= '0' && c <= '9';
        const bool lowerHex = c >= 'a' && c <= 'f';
        if (!digit && !lowerHex)
            return false;
    }
    return true;
}

bool IsWellFormedSecondaryAnalyticsKey(const std::string& key) {
    // The length is tested first, so the loop sees exactly 20 characters; unlike the hexadecimal
    // check it takes every letter from A to Z.
    if (key.size() != 20)
        return false;
    for (const char c : key) {
        if (!(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z'))
            return false;
    }
    return true;
}

}  // namespace qb
