/*
 * Reads named members of one class record as typed values, collecting problems in a single error
 * string instead of returning them. The constructors and nested readers go through Check, which
 * sets the record pointer only if the class name fits; the typed reads go through Get, which
 * checks presence and kind. Nested readers hold the same error string by shared pointer, so a
 * failure in one of them also stops its parent and siblings.
 */
#include "platform/storage/nrbf/nrbf_fields.h"

#include <utility>

namespace qb {

NrbfFields::NrbfFields(const NrbfObject& object, std::string_view expectedClass)
    : error_(std::make_shared<std::string>()) {
    Check(&object, expectedClass);
}

NrbfFields::NrbfFields(const NrbfReadResult& result, std::string_view expectedClass)
    : error_(std::make_shared<std::string>()) {
    if (!result.ok) {
        // An empty error string means Ok(), so a failed read without a message needs a text of its
        // own to count as a failure.
        Fail(result.error.empty() ? std::string("the file could not be read") : result.error);
        return;
    }
    Check(&result.root, expectedClass);
}

NrbfFields::NrbfFields(const NrbfObject* object, std::shared_ptr<std::string> error)
    : object_(object), error_(std::move(error)) {}

void NrbfFields::Check(const NrbfObject* object, std::string_view expectedClass) {
    // On a mismatch object_ stays null, so this reader has no record to read from.
    if (!expectedClass.empty() && object->ClassName() != expectedClass) {
        Fail("expected a " + std::string(expectedClass) + " record, found " + object->ClassName());
        return;
    }
    object_ = object;
}

void NrbfFields::Fail(const std::string& message) const {
    // Only the first message is kept, since later ones may just follow from it. The method can be
    // const because it changes the shared string, not the reader.
    if (error_->empty()) {
        *error_ = message;
    }
}

const NrbfValue* NrbfFields::Get(std::string_view member, NrbfKind kind) const {
    // The error may come from another reader that shares it, so a valid record pointer alone is
    // not enough to go on.
    if (object_ == nullptr || !Ok()) {
        return nullptr;
    }
    const NrbfValue* value = object_->Find(member);
    const std::string where = object_->ClassName() + "." + std::string(member);
    if (value == nullptr) {
        Fail(where + " is missing");
        return nullptr;
    }
    if (value->Kind() != kind) {
        Fail(where + " is " + std::string(NrbfKindName(value->Kind())) + ", expected " +
             std::string(NrbfKindName(kind)));
        return nullptr;
    }
    return value;
}

int32_t NrbfFields::Int32(std::string_view member) const {
    const NrbfValue* value = Get(member, NrbfKind::Int32);
    return value != nullptr ? value->AsInt32() : 0;
}

float NrbfFields::Single(std::string_view member) const {
    const NrbfValue* value = Get(member, NrbfKind::Single);
    return value != nullptr ? value->AsSingle() : 0.0f;
}

bool NrbfFields::Boolean(std::string_view member) const {
    const NrbfValue* value = Get(member, NrbfKind::Boolean);
    return value != nullptr && value->AsBoolean();
}

std::string NrbfFields::String(std::string_view member) const {
    const NrbfValue* value = Get(member, NrbfKind::String);
    return value != nullptr ? value->AsString() : std::string();
}

std::vector<int32_t> NrbfFields::Int32Array(std::string_view member) const {
    const NrbfValue* value = Get(member, NrbfKind::Int32Array);
    return value != nullptr ? value->AsInt32Array() : std::vector<int32_t>();
}

bool NrbfFields::IsNull(std::string_view member) const {
    if (object_ == nullptr || !Ok()) {
        return false;
    }
    // The kind is not checked here, so a caller can ask about a member before choosing a typed
    // read.
    const NrbfValue* value = object_->Find(member);
    if (value == nullptr) {
        Fail(object_->ClassName() + "." + std::string(member) + " is missing");
        return false;
    }
    return value->IsNull();
}

NrbfFields NrbfFields::Object(std::string_view member, std::string_view expectedClass) const {
    // Starts without a record but with the shared error, so returning it early still gives a
    // usable reader whose reads yield zero or empty values.
    NrbfFields nested(nullptr, error_);
    const NrbfValue* value = Get(member, NrbfKind::Object);
    if (value == nullptr) {
        return nested;
    }
    // A null can pass the kind check in Get, so it is caught here before Check would dereference
    // the object.
    if (value->IsNull()) {
        Fail(object_->ClassName() + "." + std::string(member) + " is null");
        return nested;
    }
    nested.Check(value->AsObject(), expectedClass);
    return nested;
}

std::vector<NrbfFields> NrbfFields::List(std::string_view member, std::string_view expectedItemClass) const {
    std::vector<NrbfFields> items;
    const NrbfValue* value = Get(member, NrbfKind::List);
    if (value == nullptr) {
        return items;
    }
    for (const NrbfObject& item : value->ListItems()) {
        NrbfFields nested(nullptr, error_);
        nested.Check(&item, expectedItemClass);
        // One item of the wrong class discards the whole list, so a caller does not receive part
        // of it.
        if (!Ok()) {
            return {};
        }
        items.push_back(nested);
    }
    return items;
}

}  // namespace qb
