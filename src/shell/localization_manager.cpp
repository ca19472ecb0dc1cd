/*
 * Turns a JSON language table into key and text pairs and hands them to the labels.
 * LoadLocalizedText passes the file's text to ReadLocalizationTable, a parser that touches no
 * manager state, and moves the pairs it gets back into the map. Only then does it mark the manager
 * ready, count the load and refresh the labels; a label does not fill itself while the manager is
 * not ready, so the flag must be set before that last loop.
 */
#include "shell/localization_manager.h"

#include <set>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/json_reader.h"
#include "platform/storage/text_resources.h"
#include "shell/localized_text.h"

namespace qb {

InstanceSlot<LocalizationManager> LocalizationManager::slot_;

LocalizationReadResult ReadLocalizationTable(std::string_view text, std::string_view source) {
    LocalizationReadResult result;
    json_detail::Document document(text, source);
    // Copies the document's error into the result. Items read so far go out with it, so a caller
    // has to look at both members.
    auto fault = [&]() {
        result.fault = document.Result().error;
        return result;
    };
    if (document.Failed())
        return fault();
    json_detail::Cursor root = document.Root();
    if (!root.ExpectObject())
        return fault();
    json_detail::Cursor items = root.Member("items");
    if (!items.Present()) {
        result.fault = std::string(source) + ": no \"items\" member";
        return result;
    }
    size_t count = 0;
    if (!items.ExpectArray(&count))
        return fault();
    std::set<std::string, std::less<>> seen;
    for (size_t i = 0; i < count; ++i) {
        json_detail::Cursor item = items.Element(i);
        if (!item.ExpectObject())
            return fault();
        LocalizationItem read;
        json_detail::Cursor key = item.Member("key");
        json_detail::Cursor value = item.Member("value");
        if (!key.Present() || !value.Present()) {
            result.fault = std::string(source) + ": " + item.Path() + ": needs a \"key\" and a \"value\"";
            return result;
        }
        // Both reads run before the one check, so a bad key or a bad value drops the whole item.
        key.Read(read.key);
        value.Read(read.value);
        if (document.Failed())
            return fault();
        // The insert copies the key, which leaves read.key intact for the message and for the move
        // below. With the keys a, b, a the first two items are kept and the third is the fault.
        if (!seen.insert(read.key).second) {
            result.fault =
                std::string(source) + ": " + item.Path() + ": the key \"" + read.key + "\" is given twice";
            return result;
        }
        result.items.push_back(std::move(read));
    }
    return result;
}

void LocalizationManager::OnCreate() {
    // A copy that fails to register stops here, so it is not kept across scenes.
    if (!RegisterSingleInstance(slot_, *this))
        return;
    engine().KeepAcrossScenes(object());
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    // Cleared before the file is looked for: after a failed load, lookups answer missingTextString
    // and not the previous language's text.
    localizedText.clear();
    const std::string path = std::string(kFolder) + fileName;
    const TextResources* resources = engine().Get<TextResources>();
    if (resources == nullptr || !resources->Find(path).Ok()) {
        Log::Error("Cannot find file!");
    } else if (ReadResult file = resources->LoadFile(path); !file.Ok()) {
        Log::Error(file.error);
    } else {
        LocalizationReadResult table = ReadLocalizationTable(file.data, path);
        // Runs even when a fault is set, which is how the items before the fault reach the map.
        for (LocalizationItem& item : table.items)
            localizedText.emplace(std::move(item.key), std::move(item.value));
        if (!table.fault.empty())
            Log::Error(table.fault);
        Log::Info("Data loaded, dictionary contains: " + std::to_string(localizedText.size()) + " entries");
    }
    isReady = true;
    loadedFile_ = fileName;
    ++loadCount_;
    for (LocalizedText* label : engine().FindObjectsOfType<LocalizedText>(/*includeInactive=*/true))
        label->Refresh();
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    // The map's std::less<> lets find take the string_view without building a std::string.
    auto it = localizedText.find(key);
    return it != localizedText.end() ? it->second : missingTextString;
}

}  // namespace qb
