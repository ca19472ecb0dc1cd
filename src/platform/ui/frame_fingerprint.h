#pragma once
// FrameFingerprint: a render device that draws nothing and sums up everything it is asked to
// draw in one 64-bit hash. Two frames with the same hash show the same picture, so a window
// can skip drawing (and presenting) a frame in which nothing changed on screen.
//
//     FrameFingerprint fingerprint(windowDevice);     // measures text through the real device
//     DrawFrame(engine, fingerprint);
//     if (fingerprint.Hash() != lastHash) DrawFrame(engine, windowDevice);
//
// Text measurement and sprite sizes are asked of the real device (layouts depend on them);
// every draw call, its parameters and the clear colour go into the hash.

#include <cstdint>
#include <string>

#include "platform/ui/render_device.h"

namespace qb {

class FrameFingerprint final : public RenderDevice {
public:
    explicit FrameFingerprint(RenderDevice& measure) : measure_(measure) {}

    std::uint64_t Hash() const { return hash_; }

    void BeginFrame(Color clear) override;
    void DrawSprite(const std::string& sprite, const DrawRect& rect, Color tint, const Fill& fill) override;
    void DrawRoundedRect(const DrawRect& rect, float radius, Color fill, float borderWidth,
                         Color border) override;
    void DrawText(const std::string& text, const DrawRect& rect, const TextStyle& style,
                  Color color) override;
    Vec2 MeasureText(const std::string& text, const TextStyle& style, float maxWidth) override;
    void PushClip(const DrawRect& rect) override;
    void PopClip() override;
    void EndFrame() override {}
    Vec2 SpriteSize(const std::string& sprite) override { return measure_.SpriteSize(sprite); }

private:
    void Mix(const void* bytes, std::size_t size);
    template <class T>
    void Mix(const T& value) {
        Mix(&value, sizeof value);
    }
    void Mix(const std::string& text);
    void Mix(const DrawRect& rect);
    void Mix(Color color);

    RenderDevice& measure_;
    std::uint64_t hash_ = 0;
};

}  // namespace qb
