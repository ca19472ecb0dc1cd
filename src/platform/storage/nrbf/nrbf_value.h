#pragma once
// The value model of a binary record file: class records with ordered, typed members.
//
// An NrbfObject is one class record: a class name ("Outer+Inner" for a nested class), the
// library (assembly) it belongs to, and its members in declaration order. A member's
// NrbfValue carries the member's declared type as well as its value, so a null member still
// knows what it would hold; BinaryFormatter writes the declared type into the stream.
//
// Supported member types: Int32, Single, Boolean, String, Int32 array, a nested class record
// and a generic List`1 of class records. String, array, object and list members may be null.
// Values are plain data: copying a value copies everything below it.
//
// Building LevelSaveObject-like records:
//     NrbfObject save("LevelSaveObject");
//     save.AddInt32("levelNumber", 7).AddInt32("levelStars", 2).AddInt32("levelBestScore", 0);
//
// Reading members back with type checks is the job of NrbfFields (nrbf_fields.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The library name our own record classes are written under.
inline constexpr std::string_view kQuibbloxLibrary =
    "Quibblox, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

enum class NrbfKind { Int32, Single, Boolean, String, Int32Array, Object, List };

// "Int32", "Single", ... for messages.
std::string_view NrbfKindName(NrbfKind kind);

class NrbfObject;

class NrbfValue {
public:
    static NrbfValue Int32(int32_t value);
    static NrbfValue Single(float value);
    static NrbfValue Boolean(bool value);
    static NrbfValue String(std::string value);
    static NrbfValue NullString();
    static NrbfValue Int32Array(std::vector<int32_t> values);
    static NrbfValue NullInt32Array();
    static NrbfValue Object(NrbfObject object);
    static NrbfValue NullObject(std::string className, std::string library = std::string(kQuibbloxLibrary));
    // A List`1 of `itemClass`. Capacity and version default to what List<T>.Add leaves behind
    // after adding the items to an empty list: capacity 0, 4, 8, 16, ... and one version per Add.
    static NrbfValue List(std::string itemClass, std::vector<NrbfObject> items,
                          std::string library = std::string(kQuibbloxLibrary));
    static NrbfValue NullList(std::string itemClass, std::string library = std::string(kQuibbloxLibrary));

    NrbfValue(const NrbfValue& other);
    NrbfValue(NrbfValue&& other) noexcept;
    NrbfValue& operator=(const NrbfValue& other);
    NrbfValue& operator=(NrbfValue&& other) noexcept;
    ~NrbfValue();

    NrbfKind Kind() const { return kind_; }
    // Only String, Int32Array, Object and List values can be null.
    bool IsNull() const { return null_; }

    // Each accessor is meant for its own kind; on another kind it returns a zero or empty value.
    int32_t AsInt32() const { return kind_ == NrbfKind::Int32 ? int32_ : 0; }
    float AsSingle() const { return kind_ == NrbfKind::Single ? single_ : 0.0f; }
    bool AsBoolean() const { return kind_ == NrbfKind::Boolean && boolean_; }
    const std::string& AsString() const;               // empty unless a String
    const std::vector<int32_t>& AsInt32Array() const;  // empty unless an Int32Array
    const NrbfObject* AsObject() const;                // nullptr unless a non-null Object
    const std::vector<NrbfObject>& ListItems() const;  // empty unless a List

    // Object: the class name; List: the item class name.
    const std::string& ClassName() const { return className_; }
    const std::string& Library() const { return library_; }

    // List bookkeeping: the length of List<T>._items (at least the item count) and _version.
    int32_t ListCapacity() const { return listCapacity_; }
    int32_t ListVersion() const { return listVersion_; }
    NrbfValue& SetListCapacity(int32_t capacity);
    NrbfValue& SetListVersion(int32_t version);

    // Same kind, declared type, nullness and contents; floats compare by their bits, so a
    // NaN equals itself and -0 differs from 0, as a round trip through a file needs.
    bool operator==(const NrbfValue& other) const;

private:
    explicit NrbfValue(NrbfKind kind);

    NrbfKind kind_;
    bool null_ = false;
    int32_t int32_ = 0;
    float single_ = 0.0f;
    bool boolean_ = false;
    int32_t listCapacity_ = 0;
    int32_t listVersion_ = 0;
    std::string text_;
    std::string className_;
    std::string library_;
    std::vector<int32_t> int32s_;
    std::vector<NrbfObject> objects_;  // Object: exactly one; List: the items
};

struct NrbfMember {
    std::string name;
    NrbfValue value;
};

class NrbfObject {
public:
    explicit NrbfObject(std::string className, std::string library = std::string(kQuibbloxLibrary));

    const std::string& ClassName() const { return className_; }
    // Empty for a system class (one from the runtime's own library).
    const std::string& Library() const { return library_; }
    const std::vector<NrbfMember>& Members() const { return members_; }

    // Appends a member; the order of the calls is the order in the stream.
    NrbfObject& Add(std::string name, NrbfValue value);
    NrbfObject& AddInt32(std::string name, int32_t value);
    NrbfObject& AddSingle(std::string name, float value);
    NrbfObject& AddBoolean(std::string name, bool value);
    NrbfObject& AddString(std::string name, std::string value);
    NrbfObject& AddInt32Array(std::string name, std::vector<int32_t> values);

    // The first member of that name, or nullptr.
    const NrbfValue* Find(std::string_view name) const;

    bool operator==(const NrbfObject& other) const;

private:
    std::string className_;
    std::string library_;
    std::vector<NrbfMember> members_;
};

}  // namespace qb
