/*
 * Turns recorded calls into single lines of text and answers questions about the log they are kept
 * in. Callers build argument texts with the Arg family, which does the quoting; ToString() only
 * joins the finished pieces. The log stores the calls themselves and builds lines anew for each
 * query.
 */
#include "platform/services/recording/service_call.h"

#include <cstdio>
#include <utility>

namespace qb {
namespace {

bool NeedsQuotes(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    for (const char c : text) {
        // Without the cast, bytes above 0x7f would be negative where char is signed and pass for
        // control characters; as it is, UTF-8 letters need no quotes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f || c == '"' || c == '\\') {
            return true;
        }
    }
    return false;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\t':
                quoted += "\\t";
                break;
            case '\r':
                quoted += "\\r";
                break;
            default: {
                const auto byte = static_cast<unsigned char>(c);
                if (byte < ' ' || byte == 0x7f) {
                    char escape[8];
                    // Always two hex digits: byte 1 becomes \x01, four characters and a
                    // terminator, which fit the buffer.
                    std::snprintf(escape, sizeof(escape), "\\x%02x", byte);
                    quoted += escape;
                } else {
                    quoted += c;
                }
            }
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace

std::string ServiceCall::ToString() const {
    std::string line = service + "." + operation;
    for (const std::string& argument : arguments) {
        line += ' ';
        line += argument;
    }
    // An empty answer leaves out the arrow, so a query that answers with empty text must pass
    // Arg(""), a pair of quotes, to show one.
    if (!answer.empty()) {
        line += " -> ";
        line += answer;
    }
    return line;
}

std::string Arg(std::string_view text) {
    return NeedsQuotes(text) ? Quoted(text) : std::string(text);
}

// Only the value is quoted: "title" and "Game Alerts" give title="Game Alerts". The name goes in
// as it is.
std::string Arg(std::string_view name, std::string_view value) {
    return std::string(name) + "=" + Arg(value);
}

std::string IntArg(std::string_view name, int64_t value) {
    return std::string(name) + "=" + std::to_string(value);
}

std::string FlagArg(std::string_view name, bool value) {
    return std::string(name) + "=" + BoolText(value);
}

std::string BoolText(bool value) {
    return value ? "true" : "false";
}

void ServiceCallLog::Add(ServiceCall call) {
    calls_.push_back(std::move(call));
}

std::vector<std::string> ServiceCallLog::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(calls_.size());
    for (const ServiceCall& call : calls_) {
        lines.push_back(call.ToString());
    }
    return lines;
}

std::vector<std::string> ServiceCallLog::LinesOf(std::string_view service) const {
    std::vector<std::string> lines;
    for (const ServiceCall& call : calls_) {
        if (call.service == service) {
            lines.push_back(call.ToString());
        }
    }
    return lines;
}

// The whole line must match, quotes and answer included: a query logged with " -> true" is not
// found by its name alone.
bool ServiceCallLog::Contains(std::string_view line) const {
    for (const ServiceCall& call : calls_) {
        if (call.ToString() == line) {
            return true;
        }
    }
    return false;
}

size_t ServiceCallLog::Count(std::string_view service, std::string_view operation) const {
    size_t count = 0;
    for (const ServiceCall& call : calls_) {
        if (call.service == service && call.operation == operation) {
            ++count;
        }
    }
    return count;
}

// next_ is the index of the first call not yet taken. With five calls and next_ at 3, this returns
// the last two and moves next_ to 5; a second call returns nothing. The other queries leave it
// alone.
std::vector<std::string> ServiceCallLog::TakeNewLines() {
    std::vector<std::string> lines;
    for (size_t index = next_; index < calls_.size(); ++index) {
        lines.push_back(calls_[index].ToString());
    }
    next_ = calls_.size();
    return lines;
}

void ServiceCallLog::Clear() {
    calls_.clear();
    // Must go back with the list: a next_ left at 5 would hide the first five calls added
    // afterwards.
    next_ = 0;
}

}  // namespace qb
