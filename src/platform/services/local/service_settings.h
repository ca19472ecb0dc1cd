#pragma once
// ServiceSettings: the keys, ids and links of the outside services, read from the settings
// file (a JSON object), never written into the code.
//
//     {
//       "rewardedVideoAppKey": "1a2b3c4d",
//       "secondaryAnalyticsApiKey": "ABCDEFGHIJ0123456789",
//       "storePageUrl": "https://store.example.invalid/quibblox",
//       "privacyPageUrl": "https://example.invalid/privacy",
//       "feedbackMailAddress": "feedback@example.invalid",
//       "playerName": "Robin"
//     }
//
// Contract:
//  - Every field is optional; a missing one stays empty. Unknown keys are ignored, so one file
//    can carry the settings of every service.
//  - The values are secrets or endpoints: nothing here writes a value to the log. A failure
//    names the file and the place of the fault, and drops whatever part of the reader's
//    message could quote the file's text.
//  - SettingsFileFor(): an explicit file (--settings) wins; else $XDG_CONFIG_HOME/quibblox/
//    settings.json, else ~/.config/quibblox/settings.json; empty when none can be named.
//  - LoadServiceSettings() never fails: an explicit file that cannot be read gives one error
//    line, a default file that does not exist gives nothing, a default file that is damaged
//    gives one warning line; each case then goes on with empty settings.

#include <filesystem>
#include <optional>
#include <string>

namespace qb {

struct ServiceSettings {
    // The ad mediation service's app key: 8 lowercase hexadecimal characters.
    std::string rewardedVideoAppKey;
    // The game's page in the app store (rating prompt, "rate us" links).
    std::string storePageUrl;
    // The maker's privacy page and the address the feedback mail goes to (the home screen).
    std::string privacyPageUrl;
    std::string feedbackMailAddress;
    // The local player profile's name (the game services' sign-in); empty: the account's name.
    std::string playerName;
    // The second analytics service's API key: 20 uppercase letters and digits.
    std::string secondaryAnalyticsApiKey;

    template <class Visitor>
    void VisitFields(Visitor& visit) {
        visit("rewardedVideoAppKey", rewardedVideoAppKey);
        visit("storePageUrl", storePageUrl);
        visit("privacyPageUrl", privacyPageUrl);
        visit("feedbackMailAddress", feedbackMailAddress);
        visit("playerName", playerName);
        visit("secondaryAnalyticsApiKey", secondaryAnalyticsApiKey);
    }
};

struct ServiceSettingsResult {
    ServiceSettings settings;
    std::string error;  // empty on success; never holds a value from the file
    bool Ok() const { return error.empty(); }
};

// Reads one settings file.
ServiceSettingsResult ReadServiceSettings(const std::filesystem::path& file);

// The file to read: the explicit one, or the per-user default (see the contract).
std::filesystem::path SettingsFileFor(const std::optional<std::string>& explicitFile);

// The settings of this run, as the contract says; `useDefaultFile` false reads only an
// explicit file (runs that must not depend on the machine, such as scenarios).
ServiceSettings LoadServiceSettings(const std::optional<std::string>& explicitFile,
                                    bool useDefaultFile = true);

// An app key of the form the ad service expects: exactly 8 characters of 0-9 and a-f.
bool IsWellFormedAdAppKey(const std::string& key);
// 20 characters, each an uppercase letter or a digit.
bool IsWellFormedSecondaryAnalyticsKey(const std::string& key);

}  // namespace qb
