#pragma once
// Bounded little-endian reads over untrusted bytes, for the NRBF reader.
//
// Every read checks what remains first. The first failure is kept with the byte offset where
// it happened; after it every read returns zero or empty and the position stays put, so a
// parser can read a whole record and check Failed() once at the points where it loops or
// decides. Nothing here throws or reads out of bounds.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace qb::nrbf {

class Cursor {
public:
    explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    size_t Offset() const { return offset_; }
    size_t Remaining() const { return bytes_.size() - offset_; }

    // Keeps the first failure only; the message is prefixed with the current offset.
    void Fail(const std::string& message);
    // The same, naming an earlier offset (the start of the record at fault).
    void FailAt(size_t offset, const std::string& message);

    uint8_t Byte();
    int32_t Int32();
    float Single();
    bool Boolean();  // one byte, 0 or 1
    // A length-prefixed UTF-8 string of at most maxBytes bytes; `what` names it in messages.
    std::string String(size_t maxBytes, const char* what);

private:
    bool Need(size_t count, const char* what);

    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
    bool failed_ = false;
    std::string error_;
};

}  // namespace qb::nrbf
