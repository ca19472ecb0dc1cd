#pragma once
// JSON records filled by field name (level definitions, language tables).
//
// A record names its fields once, in a member template that hands each field to a visitor:
//
//     struct LevelData {
//         int level = 0;
//         std::vector<int> initialMonsters;
//         std::array<int, 5> monsterCount{};
//         float timeCap = 0;
//         bool bossLevel = false;
//
//         template <class Visitor>
//         void VisitFields(Visitor& v) {
//             v("level", level);
//             v("initialMonsters", initialMonsters);
//             v("monsterCount", monsterCount);
//             v("timeCap", timeCap);
//             v("bossLevel", bossLevel);
//         }
//     };
//
//     LevelData data;
//     JsonReadResult result = ReadJsonRecord(text, data, "levels/level12");
//     if (!result.Ok()) Log::Error(result.error);
//
// Contract:
//   - The text holds one JSON object (UTF-8). Each field is looked up by its name: a missing
//     key leaves the field as it was (its default); keys the record does not name are ignored;
//     a key given twice counts once, with its last value.
//   - Field types and the JSON they accept:
//       std::int32_t / int   an integer in the 32-bit range (2.5, 1e3 or 3000000000 are errors)
//       float                any number within float range
//       bool                 true or false
//       std::string          a string
//       std::vector<T>       an array of any length; replaces the whole vector
//       std::array<T, N>     an array of exactly N elements (also T[N])
//       a record             an object (a type with VisitFields), itself read by name
//     null is accepted for no field.
//   - On any error `out` is left exactly as it was (the record is filled in a copy), and the
//     result carries one line: "<source>: parse error at line L, column C: ..." for bad
//     syntax, "<source>: monsterCount[2]: expected an integer, found a string" for a wrong
//     type. The source prefix is left out when none is given.
//   - Never throws, never crashes, whatever the bytes; the record type bounds how deep the
//     reader goes.
//
// The parsed document is hidden behind json_detail::Document (nlohmann-json inside
// json_reader.cpp); the templates below only walk records and call its non-template reads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/file_io.h"
#include "platform/storage/storage_result.h"

namespace qb {

using JsonReadResult = Status;

namespace json_detail {

struct Node;  // the parsed document; defined in json_reader.cpp
class Document;

// Where the reader stands: a value of the document (or none, for a missing key) and the way
// there, kept as links to the parent cursors so the field path is only spelled out when an
// error needs it. `value` points at a JSON value that only json_reader.cpp knows the type of.
class Cursor {
public:
    Cursor(Document* document, const void* value) : document_(document), value_(value) {}

    bool Present() const { return value_ != nullptr; }
    // True once any read in the document has failed; later reads do nothing.
    bool Failed() const;

    // The member `name` of an object (absent when missing). Call only after ExpectObject.
    Cursor Member(std::string_view name) const;
    // Element `index` of an array. Call only with an index below ExpectArray's count.
    Cursor Element(std::size_t index) const;

    // These check the kind of value, record an error naming the path when it is wrong and
    // return whether the read may go on.
    bool ExpectObject() const;
    bool ExpectArray(std::size_t* count) const;
    bool ExpectArrayOfSize(std::size_t size) const;

    void Read(std::int32_t& out) const;
    void Read(float& out) const;
    void Read(bool& out) const;
    void Read(std::string& out) const;

    // Records "path: message" as the document's error (the first error wins).
    void Fail(std::string_view message) const;
    std::string Path() const;

private:
    Cursor(const Cursor* parent, const void* value, std::string_view name, std::size_t index, bool isElement)
        : document_(parent->document_),
          value_(value),
          parent_(parent),
          name_(name),
          index_(index),
          isElement_(isElement) {}

    Document* document_;
    const void* value_;
    const Cursor* parent_ = nullptr;
    std::string_view name_;
    std::size_t index_ = 0;
    bool isElement_ = false;
};

// Owns the parsed value and the first error.
class Document {
public:
    Document(std::string_view text, std::string_view sourceName);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    bool Failed() const { return !error_.empty(); }
    Cursor Root();
    void Fail(std::string message);
    JsonReadResult Result() const;

private:
    std::unique_ptr<Node> root_;
    std::string source_;
    std::string error_;
};

// What a record's VisitFields is handed: reads each named field that the object holds.
class FieldVisitor {
public:
    explicit FieldVisitor(const Cursor& object) : object_(object) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (object_.Failed()) {
            return;
        }
        const Cursor member = object_.Member(name);
        if (member.Present()) {
            ReadValue(member, field);
        }
    }

private:
    const Cursor& object_;
};

// A record is any type whose VisitFields takes the field visitor.
template <class T>
concept JsonRecord = requires(T record, FieldVisitor& visitor) {
    record.VisitFields(visitor);
};

inline void ReadValue(const Cursor& cursor, std::int32_t& out) {
    cursor.Read(out);
}
inline void ReadValue(const Cursor& cursor, float& out) {
    cursor.Read(out);
}
inline void ReadValue(const Cursor& cursor, bool& out) {
    cursor.Read(out);
}
inline void ReadValue(const Cursor& cursor, std::string& out) {
    cursor.Read(out);
}

template <class T>
void ReadValue(const Cursor& cursor, std::vector<T>& out);
template <class T, std::size_t N>
void ReadValue(const Cursor& cursor, std::array<T, N>& out);
template <class T, std::size_t N>
void ReadValue(const Cursor& cursor, T (&out)[N]);
template <JsonRecord T>
void ReadValue(const Cursor& cursor, T& out);

template <class T>
void ReadValue(const Cursor& cursor, std::vector<T>& out) {
    std::size_t count = 0;
    if (!cursor.ExpectArray(&count)) {
        return;
    }
    std::vector<T> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count && !cursor.Failed(); ++i) {
        T item{};  // a separate value, so std::vector<bool> works too
        ReadValue(cursor.Element(i), item);
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

template <class T, std::size_t N>
void ReadValue(const Cursor& cursor, std::array<T, N>& out) {
    if (!cursor.ExpectArrayOfSize(N)) {
        return;
    }
    for (std::size_t i = 0; i < N && !cursor.Failed(); ++i) {
        ReadValue(cursor.Element(i), out[i]);
    }
}

template <class T, std::size_t N>
void ReadValue(const Cursor& cursor, T (&out)[N]) {
    if (!cursor.ExpectArrayOfSize(N)) {
        return;
    }
    for (std::size_t i = 0; i < N && !cursor.Failed(); ++i) {
        ReadValue(cursor.Element(i), out[i]);
    }
}

template <JsonRecord T>
void ReadValue(const Cursor& cursor, T& out) {
    if (!cursor.ExpectObject()) {
        return;
    }
    FieldVisitor visitor(cursor);
    out.VisitFields(visitor);
}

}  // namespace json_detail

// Fills `out` from `text`; `sourceName` (a file or resource name) prefixes every error.
template <class Record>
JsonReadResult ReadJsonRecord(std::string_view text, Record& out, std::string_view sourceName = {}) {
    json_detail::Document document(text, sourceName);
    if (document.Failed()) {
        return document.Result();
    }
    Record filled = out;
    json_detail::ReadValue(document.Root(), filled);
    if (document.Failed()) {
        return document.Result();
    }
    out = std::move(filled);
    return JsonReadResult::Success();
}

// Reads the whole file, then as ReadJsonRecord with the path as source name. A missing or
// unreadable file is an error ("cannot open /x/level12.json: No such file or directory").
template <class Record>
JsonReadResult ReadJsonRecordFile(const std::filesystem::path& path, Record& out) {
    const ReadResult file = ReadWholeFile(path);
    if (!file.Ok()) {
        return JsonReadResult::Failure(file.error);
    }
    return ReadJsonRecord(file.data, out, path.string());
}

}  // namespace qb
