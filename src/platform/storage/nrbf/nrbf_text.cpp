/*
 * Renders an object tree as indented text in one depth-first walk. NrbfToText writes the root's
 * class line and hands the members to AppendObject, which calls AppendMember for each one;
 * AppendMember calls AppendObject again for nested objects and list items, so the recursion goes
 * as deep as the data nests. Each step appends to one shared output string, and the level argument
 * alone decides the indentation.
 */
#include "platform/storage/nrbf/nrbf_text.h"

#include <charconv>
#include <cstdio>

namespace qb {

namespace {

std::string Indent(int level) {
    return std::string(static_cast<size_t>(level) * 2, ' ');
}

std::string ClassLine(const std::string& className, const std::string& library) {
    return library.empty() ? className : className + " (" + library + ")";
}

// Gives the shortest digits that read back as the same float, so 0.1f prints as 0.1. to_chars
// writes no terminating zero, so the text has to end at result.ptr.
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string QuotedText(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte above 0x7F is negative and would pass the test for
        // control characters below 0x20. As an unsigned value it reaches the last branch and is
        // copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

void AppendObject(const NrbfObject& object, int level, std::string& out);

void AppendMember(const NrbfMember& member, int level, std::string& out) {
    const NrbfValue& value = member.value;
    out += Indent(level) + member.name + ": ";
    switch (value.Kind()) {
        case NrbfKind::Int32:
            out += "Int32 = " + std::to_string(value.AsInt32()) + "\n";
            return;
        case NrbfKind::Single:
            out += "Single = " + FloatText(value.AsSingle()) + "\n";
            return;
        case NrbfKind::Boolean:
            out += std::string("Boolean = ") + (value.AsBoolean() ? "true" : "false") + "\n";
            return;
        case NrbfKind::String:
            // An absent string prints as a bare null, while a string holding that word prints in
            // quotes.
            out += "String = " + (value.IsNull() ? "null" : QuotedText(value.AsString())) + "\n";
            return;
        case NrbfKind::Int32Array: {
            if (value.IsNull()) {
                out += "Int32[] = null\n";
                return;
            }
            const std::vector<int32_t>& values = value.AsInt32Array();
            out += "Int32[" + std::to_string(values.size()) + "] = {";
            for (size_t i = 0; i < values.size(); ++i) {
                out += (i == 0 ? "" : ", ") + std::to_string(values[i]);
            }
            out += "}\n";
            return;
        }
        case NrbfKind::Object:
            if (value.IsNull()) {
                out += value.ClassName() + " = null\n";
                return;
            }
            out += value.ClassName() + "\n";
            AppendObject(*value.AsObject(), level + 1, out);
            return;
        case NrbfKind::List: {
            out += "List<" + value.ClassName() + ">";
            if (value.IsNull()) {
                out += " = null\n";
                return;
            }
            const std::vector<NrbfObject>& items = value.ListItems();
            out += " (" + std::to_string(items.size()) + (items.size() == 1 ? " item" : " items") +
                   ", capacity " + std::to_string(value.ListCapacity()) + ", version " +
                   std::to_string(value.ListVersion()) + ")\n";
            // Item headers sit one level below the list and item members two: for a list at level
            // 1 the indents are 2, 4 and 6 spaces.
            for (size_t i = 0; i < items.size(); ++i) {
                out += Indent(level + 1) + "[" + std::to_string(i) + "] " + items[i].ClassName() + "\n";
                AppendObject(items[i], level + 2, out);
            }
            return;
        }
    }
}

void AppendObject(const NrbfObject& object, int level, std::string& out) {
    for (const NrbfMember& member : object.Members()) {
        AppendMember(member, level, out);
    }
}

}  // namespace

std::string NrbfToText(const NrbfObject& root) {
    std::string out = ClassLine(root.ClassName(), root.Library()) + "\n";
    AppendObject(root, 1, out);
    return out;
}

}  // namespace qb
