#pragma once
// Text as images: SDL2_ttf faces opened at the pixel sizes asked for, strings rendered with
// TTF_RenderUTF8_Blended_Wrapped and kept in a least-recently-used cache (texture_cache.h:
// ARGB8888 pixels, and a texture where the renderer needs one).
//
// Sizes are line heights in pixels: a face is opened at the point size whose line height is
// the size asked for. Strings are rendered white and tinted when drawn, so a colour tween
// reuses one texture; an outlined string has two colours and is rendered with them. Line
// breaks in the text always break; with a wrap width the lines also wrap at that width and
// are aligned left, centred or right within the block.
//
// Fonts are the first candidate of FontFiles that opens. When none does, one error line is
// logged and every string renders as nothing, while the game runs on. Each font file is read
// into memory once, so drawing never goes back to the disk. Each face is open at a few sizes
// at most (kOpenFontsPerFace): a size not open takes over the one used longest ago, which is
// resized in place. An open size costs its FreeType face, hinter and shaping tables (about
// 130 KB), and a label that scales in a tween asks for a new size every frame, so keeping
// every size ever asked for would grow with play; fonts are only needed for texts the cache
// does not hold yet, so resizing one costs little.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/texture_cache.h"

namespace qb {

enum class LineAlign { Left, Center, Right };

struct TextRequest {
    std::string_view text;
    int linePixels = 0;
    bool bold = false;
    int wrapPixels = 0;  // 0: break only at line breaks
    LineAlign align = LineAlign::Center;
    int outlinePixels = 0;
    SDL_Color outline{0, 0, 0, 0};
    SDL_Color color{255, 255, 255, 255};  // only used with an outline; otherwise tint the texture
};

struct RenderedText {
    CachedImage* image = nullptr;  // owned by textures(); valid until the next Render
    bool tintable = true;          // rendered white: colour and alpha come from modulation
};

class TextRenderer {
public:
    TextRenderer(FontFiles fonts, size_t cacheBytes);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The string's image, cached; nothing for an empty string or without a font.
    std::optional<RenderedText> Render(const TextRequest& request);
    // The pixel size the string would take; (0, 0) without a font or for an empty string.
    Vec2 Measure(const TextRequest& request);

    // Sizes of one face kept open at once.
    static constexpr size_t kOpenFontsPerFace = 4;

    bool HasFont();
    // How many fonts are open now (at most kOpenFontsPerFace for each face).
    int OpenFonts() const { return static_cast<int>(fonts_.size()); }
    // Forget every texture (the renderer is about to go); the pixels stay.
    void DropTextures() { textures_.DropTextures(); }
    TextureCache& textures() { return textures_; }
    const TextureCache& textures() const { return textures_; }

private:
    struct Face {
        std::string path;
        std::shared_ptr<const std::string> bytes;  // the whole file, read once
        float lineHeightPerPoint = 0;              // the face's line height at 1 pt, in pixels
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        bool bold = false;
        int points = 0;
        int outline = 0;
        uint64_t lastUsed = 0;
    };
    bool OpenFaces();
    TTF_Font* FontFor(bool bold, int linePixels, int outlinePixels);
    SDL_Surface* RenderSurface(const TextRequest& request);
    // The cache key of the request, built in `key_` (no allocation once it has grown).
    const std::string& KeyOf(const TextRequest& request);

    FontFiles candidates_;
    bool ttfReady_ = false;
    bool facesTried_ = false;
    std::optional<Face> regular_, bold_;
    std::vector<OpenFont> fonts_;
    uint64_t fontUses_ = 0;
    TextureCache textures_;
    std::map<std::string, Vec2> measured_;
    std::string key_;
};

}  // namespace qb
