#pragma once
// RecordingRenderDevice: a render device that draws nothing and writes each call of the
// current frame as a text line, for tests.
//
//   clear 0 0 0 1
//   sprite board/cell 540,960 200x200 tint 1,1,1,1 [fill horizontal 0.5]
//   rect 540,960 1080x1920 radius 24 fill 1,1,1,1 [border 4 0,0,0,1]
//   text "Level 3" 540,1700 600x120 size 96 color 1,1,1,1
//   clip 540,960 1000x1400
//   unclip
//   end
//
// Numbers are canvas units, rounded to three decimals. Text is measured as half the font
// size per character and one font size per line. Sprite sizes can be declared for images
// that keep their aspect.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/render_device.h"

namespace qb {

class RecordingRenderDevice : public RenderDevice {
public:
    void BeginFrame(Color clear) override;
    void DrawSprite(const std::string& sprite, const DrawRect& rect, Color tint, const Fill& fill) override;
    void DrawRoundedRect(const DrawRect& rect, float radius, Color fill, float borderWidth,
                         Color border) override;
    void DrawText(const std::string& text, const DrawRect& rect, const TextStyle& style,
                  Color color) override;
    Vec2 MeasureText(const std::string& text, const TextStyle& style, float maxWidth) override;
    void PushClip(const DrawRect& rect) override;
    void PopClip() override;
    void EndFrame() override;
    Vec2 SpriteSize(const std::string& sprite) override;

    void SetSpriteSize(const std::string& sprite, Vec2 size) { spriteSizes_[sprite] = size; }

    // The lines of the frame drawn last (or being drawn).
    const std::vector<std::string>& Lines() const { return lines_; }
    // The index of the first line containing the fragment, or -1.
    int Find(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    int frames() const { return frames_; }
    int clipDepth() const { return clipDepth_; }

    static std::string Format(float value);
    static std::string Format(Vec2 value, char separator = ',');
    static std::string Format(Color value);

private:
    std::vector<std::string> lines_;
    std::map<std::string, Vec2> spriteSizes_;
    int frames_ = 0;
    int clipDepth_ = 0;
};

}  // namespace qb
