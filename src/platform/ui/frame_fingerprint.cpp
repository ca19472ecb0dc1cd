/*
 * Folds a frame's draw calls into a running 64-bit hash instead of drawing them. BeginFrame
 * restarts the hash, then each draw or clip call mixes in a tag for its kind followed by its
 * parameters, so the order of calls counts as well as their values. The hash describes a whole
 * frame only once the last draw call has been made.
 */
#include "platform/ui/frame_fingerprint.h"

namespace qb {
namespace {

constexpr std::uint64_t kOffset = 14695981039346656037ull;  // FNV-1a
constexpr std::uint64_t kPrime = 1099511628211ull;

// The tags keep calls of different kinds apart even when their parameters have the same bytes.
enum class Call : std::uint8_t { Begin, Sprite, Rounded, Text, Clip, Unclip };

}  // namespace

void FrameFingerprint::Mix(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        // The xor comes before the multiply, as FNV-1a requires; the multiply spreads each byte
        // and makes the result depend on byte order.
        hash_ ^= p[i];
        hash_ *= kPrime;
    }
}

void FrameFingerprint::Mix(const std::string& text) {
    // The length goes in first, marking where the text ends and the next parameter begins.
    Mix(text.size());
    Mix(text.data(), text.size());
}

// Fields are mixed one at a time, so padding bytes cannot enter the hash. A field added to the
// struct needs its own line here, or changes to it go unnoticed.
void FrameFingerprint::Mix(const DrawRect& rect) {
    Mix(rect.center.x);
    Mix(rect.center.y);
    Mix(rect.size.x);
    Mix(rect.size.y);
    Mix(rect.rotation);
}

void FrameFingerprint::Mix(Color color) {
    Mix(color.r);
    Mix(color.g);
    Mix(color.b);
    Mix(color.a);
}

void FrameFingerprint::BeginFrame(Color clear) {
    hash_ = kOffset;
    Mix(Call::Begin);
    Mix(clear);
}

void FrameFingerprint::DrawSprite(const std::string& sprite, const DrawRect& rect, Color tint,
                                  const Fill& fill) {
    Mix(Call::Sprite);
    Mix(sprite);
    Mix(rect);
    Mix(tint);
    Mix(fill.method);
    Mix(fill.amount);
    Mix(fill.origin);
    Mix(fill.clockwise);
}

void FrameFingerprint::DrawRoundedRect(const DrawRect& rect, float radius, Color fill, float borderWidth,
                                       Color border) {
    Mix(Call::Rounded);
    Mix(rect);
    Mix(radius);
    Mix(fill);
    Mix(borderWidth);
    Mix(border);
}

void FrameFingerprint::DrawText(const std::string& text, const DrawRect& rect, const TextStyle& style,
                                Color color) {
    Mix(Call::Text);
    Mix(text);
    Mix(rect);
    Mix(style.size);
    Mix(style.align);
    Mix(style.bold);
    Mix(style.wrap);
    Mix(style.outline);
    Mix(style.outlineWidth);
    Mix(color);
}

Vec2 FrameFingerprint::MeasureText(const std::string& text, const TextStyle& style, float maxWidth) {
    // Measuring leaves the hash alone; its result counts only through the rectangles later drawn.
    return measure_.MeasureText(text, style, maxWidth);
}

void FrameFingerprint::PushClip(const DrawRect& rect) {
    Mix(Call::Clip);
    Mix(rect);
}

void FrameFingerprint::PopClip() {
    // A pop has no parameters, so the tag is its only trace; without it, moving the end of a clip
    // would not change the hash.
    Mix(Call::Unclip);
}

}  // namespace qb
