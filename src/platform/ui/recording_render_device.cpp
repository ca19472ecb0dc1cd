/*
 * Turns each drawing call into one text line and empties the list at BeginFrame, so the lines
 * describe a single frame and can still be read after EndFrame. The drawing calls share the Format
 * functions, so equal values give equal text, and Find and Count search that text for a fragment.
 * The clip depth follows PushClip and PopClip and returns to 0 when they are paired. The frame
 * count and the declared sprite sizes carry over from frame to frame.
 */
#include "platform/ui/recording_render_device.h"

#include <cmath>
#include <cstdio>

namespace qb {
namespace {

const char* FillName(FillMethod method) {
    switch (method) {
        case FillMethod::Horizontal:
            return "horizontal";
        case FillMethod::Vertical:
            return "vertical";
        case FillMethod::Radial360:
            return "radial";
    }
    return "?";
}

std::string Where(const DrawRect& rect) {
    return RecordingRenderDevice::Format(rect.center) + " " + RecordingRenderDevice::Format(rect.size, 'x');
}

int CodePoints(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a letter stored in
        // two bytes counts once.
        if ((c & 0xc0) != 0x80)
            ++count;
    }
    return count;
}

}  // namespace

std::string RecordingRenderDevice::Format(float value) {
    // The largest float has 39 digits before the point; with the sign, the point, three decimals
    // and the terminator that is 45 characters.
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    std::string s = text;
    // The decimal point stops the loop, so zeros of the whole part survive: 200.000 becomes 200.
    // and then 200, while 0.500 becomes 0.5.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    // A tiny negative such as -0.0001 is rounded to -0.000 and would otherwise end up as -0.
    return s == "-0" ? "0" : s;
}

std::string RecordingRenderDevice::Format(Vec2 value, char separator) {
    return Format(value.x) + separator + Format(value.y);
}

std::string RecordingRenderDevice::Format(Color c) {
    return Format(c.r) + "," + Format(c.g) + "," + Format(c.b) + "," + Format(c.a);
}

void RecordingRenderDevice::BeginFrame(Color clear) {
    lines_.clear();
    // A clip left open in the frame before does not count towards this one.
    clipDepth_ = 0;
    frames_ += 1;
    lines_.push_back("clear " + Format(clear.r) + " " + Format(clear.g) + " " + Format(clear.b) + " " +
                     Format(clear.a));
}

void RecordingRenderDevice::DrawSprite(const std::string& sprite, const DrawRect& rect, Color tint,
                                       const Fill& fill) {
    std::string line = "sprite " + sprite + " " + Where(rect) + " tint " + Format(tint);
    if (fill.amount < 1)
        line += std::string(" fill ") + FillName(fill.method) + " " + Format(fill.amount);
    lines_.push_back(line);
}

void RecordingRenderDevice::DrawRoundedRect(const DrawRect& rect, float radius, Color fill, float borderWidth,
                                            Color border) {
    std::string line = "rect " + Where(rect) + " radius " + Format(radius) + " fill " + Format(fill);
    if (borderWidth > 0)
        line += " border " + Format(borderWidth) + " " + Format(border);
    lines_.push_back(line);
}

void RecordingRenderDevice::DrawText(const std::string& text, const DrawRect& rect, const TextStyle& style,
                                     Color color) {
    lines_.push_back("text \"" + text + "\" " + Where(rect) + " size " + Format(style.size) + " color " +
                     Format(color));
}

Vec2 RecordingRenderDevice::MeasureText(const std::string& text, const TextStyle& style, float maxWidth) {
    // Ten characters at size 40 are 200 wide. With maxWidth 150 that makes ceil(200 / 150) = 2
    // lines, so the result is 150 x 80. Word boundaries and line breaks in the text play no part.
    const float width = 0.5f * style.size * static_cast<float>(CodePoints(text));
    if (maxWidth <= 0 || width <= maxWidth)
        return {width, style.size};
    const float lines = std::ceil(width / maxWidth);
    return {maxWidth, style.size * lines};
}

void RecordingRenderDevice::PushClip(const DrawRect& rect) {
    clipDepth_ += 1;
    lines_.push_back("clip " + Where(rect));
}

void RecordingRenderDevice::PopClip() {
    clipDepth_ -= 1;
    lines_.push_back("unclip");
}

void RecordingRenderDevice::EndFrame() {
    lines_.push_back("end");
}

Vec2 RecordingRenderDevice::SpriteSize(const std::string& sprite) {
    auto it = spriteSizes_.find(sprite);
    // An undeclared sprite gives (0, 0), on which Image skips the aspect fit and uses its whole
    // rectangle.
    return it == spriteSizes_.end() ? Vec2{} : it->second;
}

int RecordingRenderDevice::Find(std::string_view fragment) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].find(fragment) != std::string::npos)
            return static_cast<int>(i);
    }
    return -1;
}

int RecordingRenderDevice::Count(std::string_view fragment) const {
    int count = 0;
    for (const std::string& line : lines_) {
        if (line.find(fragment) != std::string::npos)
            ++count;
    }
    return count;
}

}  // namespace qb
