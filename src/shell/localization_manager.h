#pragma once
// LocalizationManager: the language table of the run, key -> text.
//
// One long-lived instance; a later copy destroys its object. LoadLocalizedText(fileName)
// drops the table and reads "lang/" + fileName among the text resources (the shipped data/
// and any --resources overlay), a JSON object whose "items" array holds {"key", "value"}
// objects, adding them in file order, and then logs "Data loaded, dictionary contains: N
// entries". A file that is not there logs the error "Cannot find file!" and leaves the table
// empty.
//
// A damaged file never stops the game: bad JSON, a missing "items" member, an item that is
// not a pair of texts or a key given twice gives one error line naming the file and the
// fault; the items read before the fault are kept, the rest of the file is not read.
// Whatever happened, the load marks the manager ready (GetIsReady), so a scene waiting for it
// goes on.
//
// GetLocalizedValue(key) answers the table's text, or `missingTextString`. Every load also
// refreshes the labels on screen (LocalizedText), hidden ones included, so a change of
// language shows at once. Main thread; the file is read inside the call.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/instance.h"

namespace qb {

struct LocalizationItem {
    std::string key;
    std::string value;
};

class LocalizationManager : public Component {
public:
    static LocalizationManager* instance() { return slot_.Peek(); }

    static constexpr std::string_view kMissingText = "Localized text not found";
    static constexpr std::string_view kFolder = "lang/";

    std::map<std::string, std::string, std::less<>> localizedText;
    bool isReady = false;
    std::string missingTextString{kMissingText};

    void LoadLocalizedText(const std::string& fileName);
    std::string GetLocalizedValue(std::string_view key) const;
    bool GetIsReady() const { return isReady; }

    // The file of the last load ("" before any), and how many loads have happened: labels
    // compare it to follow a change.
    const std::string& loadedFile() const { return loadedFile_; }
    int loadCount() const { return loadCount_; }

protected:
    void OnCreate() override;

private:
    static InstanceSlot<LocalizationManager> slot_;
    std::string loadedFile_;
    int loadCount_ = 0;
};

// Reads a language table's text; `source` names the file in the fault. The items before a
// fault are in `items`, and `fault` is empty when the whole text was read.
struct LocalizationReadResult {
    std::vector<LocalizationItem> items;
    std::string fault;
};
LocalizationReadResult ReadLocalizationTable(std::string_view text, std::string_view source);

}  // namespace qb
