#pragma once
// Typed reads of a class record's members by name, for turning a read file into game data.
//
// An NrbfFields checks the record's class name, then each read checks that the member exists
// and has the asked-for type. The first problem is kept and every later read returns a zero
// or empty value, so a caller reads all fields in straight-line code and checks Ok() once:
//
//     NrbfReadResult file = ReadNrbf(bytes);
//     NrbfFields in(file, "LevelSaveObject");
//     LevelSave save{in.Int32("levelNumber"), in.Int32("levelStars"), in.Int32("levelBestScore")};
//     if (!in.Ok()) { Log::Error(in.Error()); return std::nullopt; }
//
// Nested readers from Object() and List() share their parent's error, so Ok() on the
// outermost reader covers everything read through it. A null string, array or list reads as
// empty (IsNull() tells it apart); a null object is an error. Readers point into the record
// they read: it must outlive them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/nrbf/nrbf_reader.h"
#include "platform/storage/nrbf/nrbf_value.h"

namespace qb {

class NrbfFields {
public:
    // An empty expectedClass accepts any class.
    NrbfFields(const NrbfObject& object, std::string_view expectedClass);
    // Reads the root of `result`; a failed read becomes this reader's error.
    NrbfFields(const NrbfReadResult& result, std::string_view expectedClass);

    bool Ok() const { return error_->empty(); }
    const std::string& Error() const { return *error_; }

    int32_t Int32(std::string_view member) const;
    float Single(std::string_view member) const;
    bool Boolean(std::string_view member) const;
    std::string String(std::string_view member) const;
    std::vector<int32_t> Int32Array(std::string_view member) const;
    // True for a null string, array, object or list member; false (and an error) if missing.
    bool IsNull(std::string_view member) const;

    NrbfFields Object(std::string_view member, std::string_view expectedClass) const;
    std::vector<NrbfFields> List(std::string_view member, std::string_view expectedItemClass) const;

private:
    NrbfFields(const NrbfObject* object, std::shared_ptr<std::string> error);
    void Check(const NrbfObject* object, std::string_view expectedClass);
    const NrbfValue* Get(std::string_view member, NrbfKind kind) const;
    void Fail(const std::string& message) const;

    const NrbfObject* object_ = nullptr;  // nullptr once this reader has nothing to read
    std::shared_ptr<std::string> error_;
};

}  // namespace qb
