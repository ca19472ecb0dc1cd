/*
 * Builds, stores and compares the tree of typed values. Each static factory sets the kind and
 * fills just the fields that kind uses, leaving the rest at their defaults; operator== depends on
 * this because it compares all fields. An NrbfObject holds named values in call order, and a value
 * holds nested objects in objects_, so copying and comparing recurse through both types. The typed
 * accessors check the kind and return nullptr or a shared empty constant on a mismatch.
 */
#include "platform/storage/nrbf/nrbf_value.h"

#include <cstring>
#include <utility>

namespace qb {

namespace {

// The capacity List<T> has after `count` calls to Add on an empty list: 0, then 4, doubling.
int32_t GrownListCapacity(size_t count) {
    if (count == 0) {
        return 0;
    }
    // Four items stay at 4, a fifth makes it 8.
    size_t capacity = 4;
    while (capacity < count) {
        capacity *= 2;
    }
    return static_cast<int32_t>(capacity);
}

uint32_t FloatBits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The accessors return references, so their empty results need objects that outlive the call; a
// temporary would dangle.
const std::string kEmptyText;
const std::vector<int32_t> kNoInt32s;
const std::vector<NrbfObject> kNoObjects;

}  // namespace

std::string_view NrbfKindName(NrbfKind kind) {
    switch (kind) {
        case NrbfKind::Int32:
            return "Int32";
        case NrbfKind::Single:
            return "Single";
        case NrbfKind::Boolean:
            return "Boolean";
        case NrbfKind::String:
            return "String";
        case NrbfKind::Int32Array:
            return "Int32[]";
        case NrbfKind::Object:
            return "object";
        case NrbfKind::List:
            return "List`1";
    }
    return "unknown";
}

NrbfValue NrbfValue::Int32(int32_t value) {
    NrbfValue v(NrbfKind::Int32);
    v.int32_ = value;
    return v;
}

NrbfValue NrbfValue::Single(float value) {
    NrbfValue v(NrbfKind::Single);
    v.single_ = value;
    return v;
}

NrbfValue NrbfValue::Boolean(bool value) {
    NrbfValue v(NrbfKind::Boolean);
    v.boolean_ = value;
    return v;
}

NrbfValue NrbfValue::String(std::string value) {
    NrbfValue v(NrbfKind::String);
    v.text_ = std::move(value);
    return v;
}

// Leaves text_ empty, so AsString() gives the same result for a null as for an empty string;
// callers need IsNull() to tell them apart.
NrbfValue NrbfValue::NullString() {
    NrbfValue v(NrbfKind::String);
    v.null_ = true;
    return v;
}

NrbfValue NrbfValue::Int32Array(std::vector<int32_t> values) {
    NrbfValue v(NrbfKind::Int32Array);
    v.int32s_ = std::move(values);
    return v;
}

NrbfValue NrbfValue::NullInt32Array() {
    NrbfValue v(NrbfKind::Int32Array);
    v.null_ = true;
    return v;
}

NrbfValue NrbfValue::Object(NrbfObject object) {
    NrbfValue v(NrbfKind::Object);
    // The names are copied before the object is moved away below, as a moved-from string has no
    // dependable contents.
    v.className_ = object.ClassName();
    v.library_ = object.Library();
    v.objects_.push_back(std::move(object));
    return v;
}

NrbfValue NrbfValue::NullObject(std::string className, std::string library) {
    NrbfValue v(NrbfKind::Object);
    v.null_ = true;
    v.className_ = std::move(className);
    v.library_ = std::move(library);
    return v;
}

NrbfValue NrbfValue::List(std::string itemClass, std::vector<NrbfObject> items, std::string library) {
    NrbfValue v(NrbfKind::List);
    v.className_ = std::move(itemClass);
    v.library_ = std::move(library);
    // Both counts must be taken before items is moved. Three items give capacity 4 and version 3.
    v.listCapacity_ = GrownListCapacity(items.size());
    v.listVersion_ = static_cast<int32_t>(items.size());
    v.objects_ = std::move(items);
    return v;
}

NrbfValue NrbfValue::NullList(std::string itemClass, std::string library) {
    NrbfValue v(NrbfKind::List);
    v.null_ = true;
    v.className_ = std::move(itemClass);
    v.library_ = std::move(library);
    return v;
}

NrbfValue::NrbfValue(NrbfKind kind) : kind_(kind) {}
// Defaulted here and not in the class because objects_ is a vector of NrbfObject, which is only
// forward-declared at that point in the header. The noexcept moves let a growing vector move its
// elements instead of copying whole subtrees.
NrbfValue::NrbfValue(const NrbfValue& other) = default;
NrbfValue::NrbfValue(NrbfValue&& other) noexcept = default;
NrbfValue& NrbfValue::operator=(const NrbfValue& other) = default;
NrbfValue& NrbfValue::operator=(NrbfValue&& other) noexcept = default;
NrbfValue::~NrbfValue() = default;

const std::string& NrbfValue::AsString() const {
    return kind_ == NrbfKind::String ? text_ : kEmptyText;
}

const std::vector<int32_t>& NrbfValue::AsInt32Array() const {
    return kind_ == NrbfKind::Int32Array ? int32s_ : kNoInt32s;
}

const NrbfObject* NrbfValue::AsObject() const {
    if (kind_ != NrbfKind::Object || objects_.empty()) {
        return nullptr;
    }
    return &objects_.front();
}

const std::vector<NrbfObject>& NrbfValue::ListItems() const {
    return kind_ == NrbfKind::List ? objects_ : kNoObjects;
}

// Stores the number without looking at the kind or the item count. It also takes part in
// operator==, so two lists with equal items but different capacities are unequal.
NrbfValue& NrbfValue::SetListCapacity(int32_t capacity) {
    listCapacity_ = capacity;
    return *this;
}

NrbfValue& NrbfValue::SetListVersion(int32_t version) {
    listVersion_ = version;
    return *this;
}

bool NrbfValue::operator==(const NrbfValue& other) const {
    return kind_ == other.kind_ && null_ == other.null_ && int32_ == other.int32_ &&
           FloatBits(single_) == FloatBits(other.single_) && boolean_ == other.boolean_ &&
           listCapacity_ == other.listCapacity_ && listVersion_ == other.listVersion_ &&
           text_ == other.text_ && className_ == other.className_ && library_ == other.library_ &&
           int32s_ == other.int32s_ && objects_ == other.objects_;
}

NrbfObject::NrbfObject(std::string className, std::string library)
    : className_(std::move(className)), library_(std::move(library)) {}

// Names are not checked for duplicates; a repeated name adds a second member, which Find() does
// not reach.
NrbfObject& NrbfObject::Add(std::string name, NrbfValue value) {
    members_.push_back(NrbfMember{std::move(name), std::move(value)});
    return *this;
}

NrbfObject& NrbfObject::AddInt32(std::string name, int32_t value) {
    return Add(std::move(name), NrbfValue::Int32(value));
}

NrbfObject& NrbfObject::AddSingle(std::string name, float value) {
    return Add(std::move(name), NrbfValue::Single(value));
}

NrbfObject& NrbfObject::AddBoolean(std::string name, bool value) {
    return Add(std::move(name), NrbfValue::Boolean(value));
}

NrbfObject& NrbfObject::AddString(std::string name, std::string value) {
    return Add(std::move(name), NrbfValue::String(std::move(value)));
}

NrbfObject& NrbfObject::AddInt32Array(std::string name, std::vector<int32_t> values) {
    return Add(std::move(name), NrbfValue::Int32Array(std::move(values)));
}

// The pointer refers into members_, so a later Add() may reallocate the vector and leave it
// dangling.
const NrbfValue* NrbfObject::Find(std::string_view name) const {
    for (const NrbfMember& member : members_) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

bool NrbfObject::operator==(const NrbfObject& other) const {
    // The sizes must be known to match first, since the loop uses one index for both vectors.
    // Members compare by position, so differently named members in another order make the objects
    // unequal.
    if (className_ != other.className_ || library_ != other.library_ ||
        members_.size() != other.members_.size()) {
        return false;
    }
    for (size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].name != other.members_[i].name || !(members_[i].value == other.members_[i].value)) {
            return false;
        }
    }
    return true;
}

}  // namespace qb
