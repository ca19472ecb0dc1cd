/*
 * Decodes numbers, Booleans and strings from a byte span, moving one offset forward as values are
 * consumed. Byte and Int32 ask Need for room before they index the span; Single is built on Int32,
 * and Boolean and the length bytes of String on Byte. Failure is a state, not a return value: a
 * zero or an empty string can also be real data, so callers tell them apart with Failed().
 */
#include "platform/storage/nrbf/nrbf_cursor.h"

#include <cstring>
#include <string_view>

namespace qb::nrbf {

namespace {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        size_t length = 0;
        uint32_t codePoint = 0;
        if (lead < 0x80) {
            i += 1;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        // Tested before the continuation bytes are read, so a sequence cut off by the end of the
        // text cannot index past it.
        if (text.size() - i < length) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by sequence length: the smallest code point that needs that many bytes. C0 80
        // decodes to 0, which is below 0x80, so it is refused as overlong.
        static constexpr uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

void Cursor::Fail(const std::string& message) {
    FailAt(offset_, message);
}

void Cursor::FailAt(size_t offset, const std::string& message) {
    if (failed_) {
        return;
    }
    failed_ = true;
    error_ = "offset " + std::to_string(offset) + ": " + message;
}

bool Cursor::Need(size_t count, const char* what) {
    // Refusing even when enough bytes remain is what stops reads after a failure from moving the
    // offset.
    if (failed_) {
        return false;
    }
    if (Remaining() < count) {
        Fail(std::string("file ends inside ") + what + " (" + std::to_string(count) + " bytes needed, " +
             std::to_string(Remaining()) + " left)");
        return false;
    }
    return true;
}

uint8_t Cursor::Byte() {
    if (!Need(1, "a byte")) {
        return 0;
    }
    return bytes_[offset_++];
}

int32_t Cursor::Int32() {
    if (!Need(4, "a 32-bit integer")) {
        return 0;
    }
    uint32_t bits = 0;
    for (int k = 0; k < 4; ++k) {
        // Lowest byte first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. The cast to unsigned
        // keeps a high top byte from being shifted into the sign bit of an int.
        bits |= static_cast<uint32_t>(bytes_[offset_ + k]) << (8 * k);
    }
    offset_ += 4;
    return static_cast<int32_t>(bits);
}

float Cursor::Single() {
    const auto bits = static_cast<uint32_t>(Int32());
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool Cursor::Boolean() {
    const uint8_t value = Byte();
    if (value > 1) {
        Fail("a Boolean must be 0 or 1, found " + std::to_string(value));
        return false;
    }
    return value == 1;
}

std::string Cursor::String(size_t maxBytes, const char* what) {
    // The length: up to five 7-bit groups, low group first; it must fit in an Int32.
    uint64_t length = 0;
    for (int group = 0;; ++group) {
        if (group == 5) {
            Fail(std::string("the length of ") + what + " runs over five bytes");
            return {};
        }
        const uint8_t part = Byte();
        if (failed_) {
            return {};
        }
        // AC 02 gives 0x2C, then 2 << 7, so 44 + 256 = 300. Five groups can carry 35 bits, hence
        // the 64-bit total and the Int32 test after the loop.
        length |= static_cast<uint64_t>(part & 0x7F) << (7 * group);
        if ((part & 0x80) == 0) {
            break;
        }
    }
    if (length > 0x7FFFFFFF) {
        Fail(std::string("the length of ") + what + " is larger than an Int32");
        return {};
    }
    if (length > maxBytes) {
        Fail(std::string(what) + " is " + std::to_string(length) + " bytes long, more than the limit of " +
             std::to_string(maxBytes));
        return {};
    }
    // Checked before the string is built, so a false length neither allocates memory nor reads
    // past the span.
    if (length > Remaining()) {
        Fail(std::string(what) + " claims " + std::to_string(length) + " bytes, but only " +
             std::to_string(Remaining()) + " are left");
        return {};
    }
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), static_cast<size_t>(length));
    if (!IsValidUtf8(text)) {
        Fail(std::string(what) + " is not valid UTF-8");
        return {};
    }
    offset_ += static_cast<size_t>(length);
    return text;
}

}  // namespace qb::nrbf
