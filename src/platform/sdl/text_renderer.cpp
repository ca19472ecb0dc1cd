/*
 * Turns strings into surfaces with SDL2_ttf and hands them out through the image cache. Render and
 * Measure both go through OpenFaces, which does its work once and picks the font files. KeyOf then
 * builds a key, and only a miss reaches RenderSurface, which gets its fonts from FontFor. Both
 * build that key in key_, so a reference from KeyOf holds only until the next KeyOf call.
 */
#include "platform/sdl/text_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace qb {
namespace {

constexpr size_t kMaxMeasured = 4096;
// A large probe keeps the rounding of TTF's whole-pixel height small: 117 pixels at 100 points
// gives 1.17 per point, where a probe at 10 points could only give steps of 0.1.
constexpr int kProbePoints = 100;

// The font at a size, opened from the file's bytes in memory (which must outlive it).
TTF_Font* OpenFromMemory(const std::string& bytes, int points) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes TTF own the stream: it is closed with the font, or at once when opening fails.
    // The bytes stay the caller's.
    return rw != nullptr ? TTF_OpenFontRW(rw, 1, points) : nullptr;
}

std::shared_ptr<const std::string> ReadFontFile(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr)
        return nullptr;
    auto bytes = std::make_shared<std::string>();
    const Sint64 size = SDL_RWsize(rw);
    // SDL_RWsize is negative when the size is unknown; the string then stays empty and the result
    // is null.
    if (size > 0) {
        bytes->resize(static_cast<size_t>(size));
        // Shrinks to what was really read, so a short read leaves no zero bytes at the end.
        bytes->resize(SDL_RWread(rw, bytes->data(), 1, bytes->size()));
    }
    SDL_RWclose(rw);
    return bytes->empty() ? nullptr : bytes;
}

// Reads the first candidate that TTF can open and learns its line height per point.
bool OpenFirst(const std::vector<std::string>& paths, std::string& chosen,
               std::shared_ptr<const std::string>& bytes, float& lineHeightPerPoint) {
    // The outputs are written only on success; after a failed search they still hold what the
    // caller had.
    for (const std::string& path : paths) {
        std::shared_ptr<const std::string> file = ReadFontFile(path);
        TTF_Font* probe = file ? OpenFromMemory(*file, kProbePoints) : nullptr;
        if (probe == nullptr)
            continue;
        const int height = TTF_FontHeight(probe);
        TTF_CloseFont(probe);
        if (height <= 0)
            continue;
        chosen = path;
        bytes = std::move(file);
        lineHeightPerPoint = static_cast<float>(height) / kProbePoints;
        return true;
    }
    return false;
}

int WrappedAlignOf(LineAlign align) {
    switch (align) {
        case LineAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case LineAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case LineAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

void AppendNumber(std::string& out, int value) {
    char buffer[16];
    const int n = SDL_snprintf(buffer, sizeof buffer, "%d", value);
    // A negative result would become a huge length when cast to size_t, so it counts as zero
    // characters.
    out.append(buffer, static_cast<size_t>(std::max(n, 0)));
}

void AppendColor(std::string& out, SDL_Color c) {
    char buffer[16];
    // Always eight digits, so two colours can stand side by side in a key without a separator.
    const int n = SDL_snprintf(buffer, sizeof buffer, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    out.append(buffer, static_cast<size_t>(std::max(n, 0)));
}

}  // namespace

TextRenderer::TextRenderer(FontFiles fonts, size_t cacheBytes)
    : candidates_(std::move(fonts)), textures_(cacheBytes) {}

// Fonts must be closed before TTF_Quit. The bytes they read from belong to regular_ and bold_,
// which are destroyed only after this body.
TextRenderer::~TextRenderer() {
    textures_.Clear();
    for (const OpenFont& open : fonts_)
        TTF_CloseFont(open.font);
    fonts_.clear();
    if (ttfReady_)
        TTF_Quit();
}

bool TextRenderer::HasFont() {
    return OpenFaces();
}

bool TextRenderer::OpenFaces() {
    if (facesTried_)
        return regular_.has_value();
    // Set before the first attempt, so a failure is logged once and not tried again on every
    // string.
    facesTried_ = true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text is not drawn: the font library did not start: ") + TTF_GetError());
        return false;
    }
    ttfReady_ = true;
    Face face;
    if (OpenFirst(candidates_.regular, face.path, face.bytes, face.lineHeightPerPoint))
        regular_ = face;
    if (OpenFirst(candidates_.bold, face.path, face.bytes, face.lineHeightPerPoint))
        bold_ = face;
    // Either weight stands in for the other, so once one face has opened both optionals are set
    // and FontFor can dereference them unchecked.
    if (!regular_)
        regular_ = bold_;
    if (!bold_)
        bold_ = regular_;
    if (!regular_) {
        Log::Error(
            "Text is not drawn: no font could be opened (the game looks for Comfortaa from fonts-comfortaa, "
            "then DejaVu Sans from fonts-dejavu-core)");
        return false;
    }
    Log::Info("Text font: " + regular_->path +
              (bold_->path != regular_->path ? ", bold: " + bold_->path : ""));
    return true;
}

// Returns an open font that matches exactly, else opens a new one, else resizes the one used
// longest ago. Needs OpenFaces to have succeeded. The pointer stays owned by fonts_, and a later
// call may resize it.
TTF_Font* TextRenderer::FontFor(bool bold, int linePixels, int outlinePixels) {
    const Face& face = bold ? *bold_ : *regular_;
    // With 1.2 pixels per point, a 36 pixel line gives 30 points. Tiny sizes are held at 1 point.
    const int points = std::max(1, static_cast<int>(std::lround(linePixels / face.lineHeightPerPoint)));
    OpenFont* oldest = nullptr;
    size_t open = 0;
    for (OpenFont& font : fonts_) {
        // The limit is per weight: fonts of the other weight are neither counted nor taken over.
        if (font.bold != bold)
            continue;
        if (font.points == points && font.outline == outlinePixels) {
            font.lastUsed = ++fontUses_;
            return font.font;
        }
        ++open;
        if (oldest == nullptr || font.lastUsed < oldest->lastUsed)
            oldest = &font;
    }
    if (open < kOpenFontsPerFace || oldest == nullptr) {
        TTF_Font* font = OpenFromMemory(*face.bytes, points);
        if (font == nullptr)
            return nullptr;
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outlinePixels > 0)
            TTF_SetFontOutline(font, outlinePixels);
        fonts_.push_back({font, bold, points, outlinePixels, ++fontUses_});
        return font;
    }
    // The size used longest ago becomes this one: resizing keeps the face and its tables.
    // (The outlined text's two fonts are then both open: the one just used is never the oldest.)
    static_assert(kOpenFontsPerFace >= 2);
    if (oldest->points != points && TTF_SetFontSize(oldest->font, points) != 0) {
        // After a failed resize the font's state is unknown, so it is dropped instead of being
        // left in the list under its old size.
        TTF_CloseFont(oldest->font);
        fonts_.erase(fonts_.begin() + (oldest - fonts_.data()));
        return nullptr;
    }
    oldest->points = points;
    if (oldest->outline != outlinePixels)
        TTF_SetFontOutline(oldest->font, outlinePixels);
    oldest->outline = outlinePixels;
    oldest->lastUsed = ++fontUses_;
    return oldest->font;
}

// The caller owns the surface. Null means that no font could be had or that TTF failed.
SDL_Surface* TextRenderer::RenderSurface(const TextRequest& request) {
    const bool outlined = request.outlinePixels > 0 && request.outline.a > 0;
    TTF_Font* font = FontFor(request.bold, request.linePixels, 0);
    if (font == nullptr)
        return nullptr;
    TTF_SetFontWrappedAlign(font, WrappedAlignOf(request.align));
    // Plain text is white so that modulation can give it any colour; outlined text needs its real
    // fill here.
    const SDL_Color fill = outlined ? request.color : SDL_Color{255, 255, 255, 255};
    const Uint32 wrap = static_cast<Uint32>(std::max(request.wrapPixels, 0));
    // TTF wants a terminated string, which a string_view does not promise.
    const std::string text(request.text);
    SDL_Surface* body = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), fill, wrap);
    if (body == nullptr || !outlined)
        return body;

    // The outline is the same text rendered by an outlined face, 2 * outline pixels larger;
    // the plain glyphs go on top of it, centred.
    TTF_Font* outlineFont = FontFor(request.bold, request.linePixels, request.outlinePixels);
    SDL_Surface* back = nullptr;
    if (outlineFont != nullptr) {
        TTF_SetFontWrappedAlign(outlineFont, WrappedAlignOf(request.align));
        // The outline adds its width on both sides, so the wrap width grows with it: 200 with an
        // outline of 3 becomes 206. Zero must stay zero, or text without a wrap width would start
        // to wrap at 6 pixels.
        const Uint32 outlineWrap = wrap > 0 ? wrap + 2 * static_cast<Uint32>(request.outlinePixels) : 0;
        back = TTF_RenderUTF8_Blended_Wrapped(outlineFont, text.c_str(), request.outline, outlineWrap);
    }
    // Without the outline the text is still returned, in its fill colour.
    if (back == nullptr)
        return body;
    SDL_Rect at{request.outlinePixels, request.outlinePixels, body->w, body->h};
    SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(body, nullptr, back, &at);
    SDL_FreeSurface(body);
    return back;
}

// Holds what changes the pixels. Colours go in only for outlined text, so plain text of any colour
// shares one entry. A bold 24 pixel line, unwrapped and centred, reads "24b/0/1|Play". The text
// comes last, so whatever characters it holds cannot be mistaken for the fields before it.
const std::string& TextRenderer::KeyOf(const TextRequest& request) {
    const bool outlined = request.outlinePixels > 0 && request.outline.a > 0;
    key_.clear();
    AppendNumber(key_, request.linePixels);
    key_ += request.bold ? "b/" : "r/";
    AppendNumber(key_, request.wrapPixels);
    key_ += '/';
    AppendNumber(key_, static_cast<int>(request.align));
    if (outlined) {
        key_ += '/';
        AppendNumber(key_, request.outlinePixels);
        AppendColor(key_, request.outline);
        AppendColor(key_, request.color);
    }
    key_ += '|';
    key_ += request.text;
    return key_;
}

std::optional<RenderedText> TextRenderer::Render(const TextRequest& request) {
    if (request.text.empty() || request.linePixels <= 0 || !OpenFaces())
        return std::nullopt;
    // Must be the same test as in RenderSurface and KeyOf, or white text would go untinted or
    // coloured text be tinted twice.
    const bool tintable = !(request.outlinePixels > 0 && request.outline.a > 0);
    const std::string& key = KeyOf(request);
    CachedImage* image = textures_.Find(key);
    if (image == nullptr) {
        // A failure is not cached, so the next call renders again.
        SDL_Surface* surface = ToArgb8888(RenderSurface(request));
        if (surface == nullptr)
            return std::nullopt;
        image = textures_.Insert(key, surface);
    }
    return RenderedText{image, tintable};
}

Vec2 TextRenderer::Measure(const TextRequest& request) {
    if (request.text.empty() || request.linePixels <= 0 || !OpenFaces())
        return {};
    TextRequest shape = request;
    shape.color = SDL_Color{255, 255, 255, 255};  // colours do not change the size
    // The outline's alpha is kept, because zero alpha means no outline and so a smaller image.
    shape.outline.r = shape.outline.g = shape.outline.b = 0;
    const std::string& key = KeyOf(shape);
    if (auto it = measured_.find(key); it != measured_.end())
        return it->second;
    Vec2 size;
    if (SDL_Surface* surface = RenderSurface(shape)) {
        // Read before the surface is handed on: ToArgb8888 may free it and the cache takes it
        // over.
        size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        // The map is emptied as a whole when full. The key lives in key_, not in the map, so it
        // survives this.
        if (measured_.size() >= kMaxMeasured)
            measured_.clear();
        measured_[key] = size;
        // Plain text measured is the very image Render would make for the same request (a
        // target of one pixel per canvas unit draws exactly this): keep it for drawing.
        const bool outlined = request.outlinePixels > 0 && request.outline.a > 0;
        // Outlined text is left out because its key here holds the neutral colours, not the
        // requested ones.
        if (!outlined && textures_.Find(key) == nullptr) {
            if (SDL_Surface* pixels = ToArgb8888(surface))
                textures_.Insert(key, pixels);
        } else {
            SDL_FreeSurface(surface);
        }
        return size;
    }
    // A failed rendering is remembered as (0, 0), so it is not tried again until the map is
    // emptied.
    if (measured_.size() >= kMaxMeasured)
        measured_.clear();
    measured_[key] = size;
    return size;
}

}  // namespace qb
