/*
 * Parses JSON text once and lets cursors step through the result, checking each value's type
 * before copying it out. A Document owns the parsed tree and the first error; its cursors point
 * into that tree and report back to it. That shared error also works as a stop signal: once it is
 * set, the Expect checks return false and the walk ends. Cursors link to their parents, so a
 * failure can be given a path such as monsterCount[2]. Both parents and Document must outlive the
 * cursors made from them.
 */
#include "platform/storage/json_reader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace qb::json_detail {

// Wrapping the library type in a struct lets the header forward-declare it and stay free of the
// JSON library.
struct Node {
    nlohmann::json value;
};

namespace {

const nlohmann::json& Json(const void* value) {
    // The pointer must be non-null and come from this document's tree; nothing here checks that.
    return *static_cast<const nlohmann::json*>(value);
}

// Error messages may quote input bytes; keep the log line printable.
std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += (byte < 0x20 || byte >= 0x7f) ? '?' : c;
    }
    return out;
}

// "a string", "the integer 12", ... : what the reader found where it expected something else.
std::string Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            // Numbers are quoted because their text is short and printable; strings are only named
            // by type, which keeps input text out of the message.
            return "the integer " + value.dump();
        case nlohmann::json::value_t::number_float:
            return "the number " + value.dump();
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::binary:
        // Neither kind results from parsing text here, so both share the general wording below.
        case nlohmann::json::value_t::discarded:
            break;
    }
    return "an unexpected value";
}

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 3, column 7:
// syntax error ..."; the bracketed id means nothing to a reader, the rest says it all.
std::string ParseErrorMessage(const nlohmann::json::parse_error& error) {
    // This view is valid only while the exception lives; Printable returns a separate string.
    std::string_view message = error.what();
    if (!message.empty() && message.front() == '[') {
        const size_t end = message.find("] ");
        if (end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
    }
    return Printable(message);
}

}  // namespace

// ---- Document ---------------------------------------------------------------------------------

Document::Document(std::string_view text, std::string_view sourceName) : source_(sourceName) {
    try {
        // If parse throws, root_ stays null and the error is set instead.
        root_ = std::make_unique<Node>(Node{nlohmann::json::parse(text.begin(), text.end())});
    } catch (const nlohmann::json::parse_error& error) {
        Fail(ParseErrorMessage(error));
    } catch (const std::exception& error) {
        // Not expected from the parser, but an input must never take the game down.
        Fail(std::string("cannot parse: ") + Printable(error.what()));
    }
}

// Defined here because unique_ptr needs the complete Node to delete it, and the header only
// declares it.
Document::~Document() = default;

Cursor Document::Root() {
    // After a failed parse the cursor holds no value, so callers must check for failure before
    // reading through it.
    return Cursor(this, root_ ? &root_->value : nullptr);
}

void Document::Fail(std::string message) {
    // Later errors are dropped, as they may only follow from the first. A non-empty error_ is also
    // the failure flag, so a message must never be empty.
    if (error_.empty()) {
        error_ = std::move(message);
    }
}

JsonReadResult Document::Result() const {
    if (error_.empty()) {
        return JsonReadResult::Success();
    }
    return JsonReadResult::Failure(source_.empty() ? error_ : source_ + ": " + error_);
}

// ---- Cursor -----------------------------------------------------------------------------------

bool Cursor::Failed() const {
    return document_->Failed();
}

Cursor Cursor::Member(std::string_view name) const {
    const nlohmann::json& object = Json(value_);
    const auto it = object.find(name);
    // A missing key gives a null pointer, while a key holding JSON null gives a valid pointer to a
    // null value. The first is skipped as absent; the second fails in the read.
    const void* member = it == object.end() ? nullptr : &*it;
    return Cursor(this, member, name, 0, false);
}

Cursor Cursor::Element(std::size_t index) const {
    // The const operator[] does no bounds check, so the index must already be known to be below
    // the count.
    return Cursor(this, &Json(value_)[index], {}, index, true);
}

bool Cursor::ExpectObject() const {
    // This must come before Json(value_): after a parse error the root cursor's pointer is null.
    if (Failed()) {
        return false;
    }
    if (!Json(value_).is_object()) {
        Fail("expected an object, found " + Describe(Json(value_)));
        return false;
    }
    return true;
}

bool Cursor::ExpectArray(std::size_t* count) const {
    if (Failed()) {
        return false;
    }
    if (!Json(value_).is_array()) {
        Fail("expected an array, found " + Describe(Json(value_)));
        return false;
    }
    *count = Json(value_).size();
    return true;
}

bool Cursor::ExpectArrayOfSize(std::size_t size) const {
    std::size_t count = 0;
    if (!ExpectArray(&count)) {
        return false;
    }
    // For a size of 5, an array of 4 or 6 elements is refused before any element is read.
    if (count != size) {
        Fail("expected an array of " + std::to_string(size) + " elements, found " + std::to_string(count));
        return false;
    }
    return true;
}

void Cursor::Read(std::int32_t& out) const {
    const nlohmann::json& value = Json(value_);
    // The library stores non-negative integers as unsigned and also reports them as integers, so
    // this test must come first. Read as int64, 18446744073709551615 could turn into -1 and pass
    // the range check. 2147483647 is accepted, 2147483648 is not.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            Fail("expected a 32-bit integer, found " + value.dump() + ", which is out of range");
            return;
        }
        out = static_cast<std::int32_t>(number);
        return;
    }
    // Only negative values get this far, down to -2147483648. Numbers written like 1e3 are stored
    // as floating point and end in the error below.
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            Fail("expected a 32-bit integer, found " + value.dump() + ", which is out of range");
            return;
        }
        out = static_cast<std::int32_t>(number);
        return;
    }
    Fail("expected an integer, found " + Describe(value));
}

void Cursor::Read(float& out) const {
    const nlohmann::json& value = Json(value_);
    // Integers count as numbers too, so 12 is accepted and becomes 12.0f.
    if (!value.is_number()) {
        Fail("expected a number, found " + Describe(value));
        return;
    }
    const auto number = value.get<double>();
    // Converting a double beyond float range is undefined behaviour, so it is refused here.
    if (!std::isfinite(number) ||
        std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        // 1e39 is a valid double but lies above the float maximum of about 3.4e38, so it ends here
        // with out unchanged.
        Fail("expected a number in float range, found " + value.dump());
        return;
    }
    out = static_cast<float>(number);
}

void Cursor::Read(bool& out) const {
    const nlohmann::json& value = Json(value_);
    if (!value.is_boolean()) {
        Fail("expected true or false, found " + Describe(value));
        return;
    }
    out = value.get<bool>();
}

void Cursor::Read(std::string& out) const {
    const nlohmann::json& value = Json(value_);
    if (!value.is_string()) {
        Fail("expected a string, found " + Describe(value));
        return;
    }
    // get_ref gives access to the stored string, so the text is copied just once, into out.
    out = value.get_ref<const std::string&>();
}

void Cursor::Fail(std::string_view message) const {
    // The path is built only here, on failure, so successful reads pay nothing for it.
    const std::string path = Path();
    document_->Fail(path.empty() ? "top level: " + std::string(message) : path + ": " + std::string(message));
}

std::string Cursor::Path() const {
    if (parent_ == nullptr) {
        return {};
    }
    // Builds from the root down: the root gives "", its member "monsterCount", and element 2 of
    // that "monsterCount[2]".
    std::string path = parent_->Path();
    if (isElement_) {
        return path + "[" + std::to_string(index_) + "]";
    }
    // The first name gets no leading dot; deeper ones are joined as "a.b".
    return path.empty() ? Printable(name_) : path + "." + Printable(name_);
}

}  // namespace qb::json_detail
