#include "platform/sdl/sprite_library.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/sdl/texture_cache.h"

namespace qb {
namespace {

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return !in.bad();
}

SDL_Surface* DecodeSvg(const std::string& bytes, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr)
        return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

SDL_Surface* DecodePng(const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr)
        return nullptr;
    return IMG_LoadTyped_RW(rw, 1, "PNG");
}

// Probe size for reading an SVG's aspect: wide enough that rounding hardly moves the ratio.
constexpr int kProbeWidth = 256;

// Where attribute `name` stands inside the tag text: from its name to its closing quote.
struct AttributeSpan {
    size_t start = 0;       // the first character of the name
    size_t valueStart = 0;  // just after the opening quote
    size_t valueEnd = 0;    // the closing quote
};

std::optional<AttributeSpan> FindAttribute(const std::string& tag, const std::string& name) {
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: after white space, followed by '='.
        if (at == 0 || std::string(" \t\r\n").find(tag[at - 1]) == std::string::npos)
            continue;
        size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        if (i >= tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
            return std::nullopt;
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string::npos)
            return std::nullopt;
        return AttributeSpan{at, i + 1, end};
    }
    return std::nullopt;
}

// The value of attribute `name` inside the tag text, or nothing.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    const std::optional<AttributeSpan> span = FindAttribute(tag, name);
    if (!span)
        return std::nullopt;
    return tag.substr(span->valueStart, span->valueEnd - span->valueStart);
}

// A length that is a plain positive number, optionally in px.
std::optional<float> PlainLength(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || !(value > 0) || !std::isfinite(value))
        return std::nullopt;
    const std::string unit(end);
    if (!unit.empty() && unit != "px")
        return std::nullopt;
    return value;
}

// The tag without the attribute (name="..." or name='...'), when it has it.
std::string WithoutAttribute(std::string tag, const std::string& name) {
    if (const std::optional<AttributeSpan> span = FindAttribute(tag, name))
        tag.erase(span->start, span->valueEnd + 1 - span->start);
    return tag;
}

// The four numbers of a viewBox.
bool ReadViewBox(const std::string& text, float box[4]) {
    const char* p = text.c_str();
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        box[i] = std::strtof(p, &end);
        if (end == p || !std::isfinite(box[i]))
            return false;
        p = end;
        while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')
            ++p;
    }
    return box[2] > 0 && box[3] > 0;
}

// Copies an RGBA32 (ABGR8888) band into rows of an ARGB8888 surface.
void CopyBand(const SDL_Surface* band, SDL_Surface* out, int firstRow, int rows) {
    for (int y = 0; y < rows; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(band->pixels) +
                                                           static_cast<ptrdiff_t>(y) * band->pitch);
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                                static_cast<ptrdiff_t>(firstRow + y) * out->pitch);
        for (int x = 0; x < out->w; ++x) {
            const uint32_t p = in[x];  // bytes R, G, B, A: 0xAABBGGRR
            row[x] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
        }
    }
}

// An SVG document cut into horizontal bands at one width: each band is the same document with
// its root element's viewBox narrowed to the band, so it lands on exactly the pixels it would
// have in one piece. Works when the root element has a plain size and a viewBox of the same
// aspect, and no preserveAspectRatio.
class BandedSvg {
public:
    bool Prepare(const std::string& svg, int width) {
        const size_t open = svg.find("<svg");
        const size_t close = open == std::string::npos ? open : svg.find('>', open);
        if (close == std::string::npos || width <= 0)
            return false;
        const std::string tag = svg.substr(open, close - open);
        const std::optional<Vec2> size = SvgDeclaredSize(svg);
        const std::optional<std::string> viewBoxText = Attribute(tag, "viewBox");
        if (!size || !viewBoxText || !ReadViewBox(*viewBoxText, box_) ||
            Attribute(tag, "preserveAspectRatio") ||
            std::fabs(box_[2] / box_[3] - size->x / size->y) > 1e-4f * (size->x / size->y))
            return false;
        size_ = *size;
        width_ = width;
        // SDL_image's own arithmetic for a width-only request: scale, then the rounded-up size.
        scale_ = static_cast<float>(width) / size_.x;
        height_ = static_cast<int>(std::ceil(size_.y * scale_));
        rest_ = tag.substr(4);
        for (const char* name : {"width", "height", "viewBox"})
            rest_ = WithoutAttribute(rest_, name);
        before_ = svg.substr(0, open);
        after_ = svg.substr(close);
        return true;
    }

    int height() const { return height_; }

    // Rasterizes rows [first, first + rows) of the picture into `out` (ARGB8888, as wide as
    // the picture) from its row `outRow` on. False when the band cannot be made.
    bool Into(int first, int rows, SDL_Surface* out, int outRow) const {
        // The band in the document's units, and in its viewBox's.
        const double bandHeight = rows / static_cast<double>(scale_);
        const double viewTop = box_[1] + first / static_cast<double>(scale_) * box_[3] / size_.y;
        const double viewHeight = bandHeight * box_[3] / size_.y;
        char root[256];
        SDL_snprintf(root, sizeof root, "<svg width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"",
                     static_cast<double>(size_.x), bandHeight, static_cast<double>(box_[0]), viewTop,
                     static_cast<double>(box_[2]), viewHeight);
        SDL_Surface* band = DecodeSvg(before_ + root + rest_ + after_, width_, 0);
        const bool ok = band != nullptr && band->w == width_ && band->h >= rows &&
                        band->format->format == SDL_PIXELFORMAT_RGBA32;
        if (ok)
            CopyBand(band, out, outRow, rows);
        SDL_FreeSurface(band);
        return ok;
    }

private:
    std::string before_, rest_, after_;
    Vec2 size_;
    float box_[4] = {};
    float scale_ = 1;
    int width_ = 0, height_ = 0;
};

// Runs work(i) for i in [0, count) on up to four threads, each taking the next index.
void OnWorkers(int count, const std::function<void(int)>& work) {
    const int threads =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(4, count));
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < count; i = next++)
            work(i);
    };
    if (threads <= 1) {
        worker();
        return;
    }
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back(worker);
    for (std::thread& w : workers)
        w.join();
}

// Large images (the full-screen background takes over 60 ms) are rasterized in horizontal
// bands on several threads. There are more bands than threads, and each thread copies its
// band into the image and frees it before taking the next, so the pixels made on the side
// stay a fraction of the image instead of a second copy of it.
// Null when the document's root element does not allow it or a band fails; the caller then
// rasterizes whole.
constexpr int kBandedFromPixels = 640 * 640;
constexpr int kBandsPerThread = 4;

SDL_Surface* RasterizeInBands(const std::string& svg, int width) {
    const unsigned threads = std::min(4u, std::thread::hardware_concurrency());
    BandedSvg document;
    if (threads < 2 || !document.Prepare(svg, width))
        return nullptr;
    const int height = document.height();
    if (static_cast<long>(width) * height < kBandedFromPixels)
        return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr)
        return nullptr;
    const int bandCount = static_cast<int>(threads) * kBandsPerThread;
    const int bandRows = (height + bandCount - 1) / bandCount;
    std::atomic<bool> failed{false};
    OnWorkers(bandCount, [&](int i) {
        const int first = i * bandRows;
        const int rows = std::min(bandRows, height - first);
        // rows of its own: no other thread writes them
        if (rows > 0 && !failed && !document.Into(first, rows, out, first))
            failed = true;
    });
    if (failed) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

// The document with its root element sized to width x height and its viewBox stretched to
// fill it (preserveAspectRatio="none"); nothing when the root element has no viewBox and no
// plain size to make one from.
std::optional<std::string> StretchedTo(const std::string& svg, int width, int height) {
    const size_t open = svg.find("<svg");
    const size_t close = open == std::string::npos ? open : svg.find('>', open);
    if (close == std::string::npos || width <= 0 || height <= 0)
        return std::nullopt;
    const std::string tag = svg.substr(open, close - open);
    std::string viewBox;
    if (const std::optional<std::string> own = Attribute(tag, "viewBox")) {
        viewBox = *own;
    } else if (const std::optional<Vec2> size = SvgDeclaredSize(svg)) {
        char box[96];
        SDL_snprintf(box, sizeof box, "0 0 %.9g %.9g", static_cast<double>(size->x),
                     static_cast<double>(size->y));
        viewBox = box;
    } else {
        return std::nullopt;
    }
    std::string rest = tag.substr(4);
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"})
        rest = WithoutAttribute(rest, name);
    return svg.substr(0, open) + "<svg width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"" + viewBox + "\" preserveAspectRatio=\"none\"" + rest +
           svg.substr(close);
}

// The name a strip of a sprite is kept under on disk.
std::string StripName(const std::string& sprite, int firstRow) {
    return sprite + "@" + std::to_string(firstRow);
}

}  // namespace

std::optional<Vec2> SvgDeclaredSize(const std::string& svg) {
    const size_t open = svg.find("<svg");
    if (open == std::string::npos)
        return std::nullopt;
    const size_t close = svg.find('>', open);
    if (close == std::string::npos)
        return std::nullopt;
    const std::string tag = svg.substr(open, close - open);
    const std::optional<std::string> width = Attribute(tag, "width");
    const std::optional<std::string> height = Attribute(tag, "height");
    if (width && height) {
        const std::optional<float> w = PlainLength(*width), h = PlainLength(*height);
        if (w && h)
            return Vec2{*w, *h};
        return std::nullopt;  // percentages, other units: let the decoder say
    }
    if (width || height)
        return std::nullopt;
    const std::optional<std::string> viewBox = Attribute(tag, "viewBox");
    if (!viewBox)
        return std::nullopt;
    float box[4] = {};
    const char* p = viewBox->c_str();
    for (float& value : box) {
        char* end = nullptr;
        value = std::strtof(p, &end);
        if (end == p)
            return std::nullopt;
        p = end;
        while (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n' || *p == '\r')
            ++p;
    }
    if (!(box[2] > 0) || !(box[3] > 0) || !std::isfinite(box[2]) || !std::isfinite(box[3]))
        return std::nullopt;
    return Vec2{box[2], box[3]};
}

const SpriteSource* SpriteLibrary::Find(const std::string& sprite) {
    if (broken_.count(sprite) != 0)
        return nullptr;
    if (auto it = sources_.find(sprite); it != sources_.end())
        return &it->second;

    SpriteSource source;
    const std::string svgName = "art/" + sprite + ".svg";
    std::optional<std::string> path = IsSafeResourcePath(sprite) ? resolver_(svgName) : std::nullopt;
    source.svg = path.has_value();
    if (!path && IsSafeResourcePath(sprite))
        path = resolver_("art/" + sprite + ".png");
    if (!path) {
        ReportBroken(sprite, svgName + " (or .png) is in no resource directory");
        return nullptr;
    }
    source.path = *path;
    if (!ReadWholeFile(source.path, source.bytes)) {
        ReportBroken(sprite, "cannot read " + source.path);
        return nullptr;
    }
    // SDL_image leaks a little on text that is no SVG at all; such a file is plainly broken.
    if (source.svg && source.bytes.find("<svg") == std::string::npos) {
        ReportBroken(sprite, source.path + " holds no <svg> element");
        return nullptr;
    }
    source.hash = HashBytes(source.bytes.data(), source.bytes.size());
    if (source.svg)
        source.cutsIntoStrips = BandedSvg().Prepare(source.bytes, kProbeWidth);
    if (source.svg) {
        if (const std::optional<Vec2> declared = SvgDeclaredSize(source.bytes)) {
            source.naturalSize = *declared;
            return &sources_.emplace(sprite, std::move(source)).first->second;
        }
    }
    // Decode once now, so a damaged file is found at once, and learn its own size.
    SDL_Surface* probe = source.svg ? DecodeSvg(source.bytes, kProbeWidth, 0) : DecodePng(source.bytes);
    if (probe == nullptr || probe->w <= 0 || probe->h <= 0) {
        ReportBroken(sprite, "cannot decode " + source.path + ": " + IMG_GetError());
        SDL_FreeSurface(probe);
        return nullptr;
    }
    source.naturalSize = {static_cast<float>(probe->w), static_cast<float>(probe->h)};
    SDL_FreeSurface(probe);
    return &sources_.emplace(sprite, std::move(source)).first->second;
}

SDL_Surface* SpriteLibrary::Rasterize(const std::string& sprite, const SpriteSource& source, int width,
                                      int height, Fit fit) {
    if (!source.svg) {
        SDL_Surface* surface = ToArgb8888(DecodePng(source.bytes));
        if (surface == nullptr)
            ReportBroken(sprite, "cannot decode " + source.path + ": " + IMG_GetError());
        return surface;
    }
    // SDL_image keeps the SVG's aspect and fits it inside the size given. To cover, the side
    // that covers the size is asked for, so any stretch to the drawn rectangle only ever
    // shrinks. To stretch (a frame or a button drawn wider than its art, which is then drawn
    // 1:1 and not scaled on every frame), the document is rasterized stretched to the size;
    // a root element that does not allow that is covered instead.
    const float coverX = static_cast<float>(width) / source.naturalSize.x;
    const float coverY = static_cast<float>(height) / source.naturalSize.y;
    const bool byWidth = coverX >= coverY;
    const bool ownAspect = byWidth ? static_cast<int>(std::ceil(source.naturalSize.y * coverX)) == height
                                   : static_cast<int>(std::ceil(source.naturalSize.x * coverY)) == width;
    const std::optional<std::string> stretched =
        ownAspect || fit == Fit::Cover ? std::nullopt : StretchedTo(source.bytes, width, height);
    if (SDL_Surface* stored = rasterCache_.Load(sprite, source.hash, width, height)) {
        if (!stretched || (stored->w == width && stored->h == height))
            return stored;
        SDL_FreeSurface(stored);  // covered when it was kept: made again
    }
    SDL_Surface* surface = nullptr;
    if (stretched) {
        surface = ToArgb8888(DecodeSvg(*stretched, width, height));
        if (surface != nullptr && (surface->w != width || surface->h != height)) {
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
    }
    if (surface == nullptr && byWidth)
        surface = RasterizeInBands(source.bytes, std::max(width, 1));
    if (surface == nullptr) {
        surface = ToArgb8888(byWidth ? DecodeSvg(source.bytes, std::max(width, 1), 0)
                                     : DecodeSvg(source.bytes, 0, std::max(height, 1)));
    }
    rasterizations_ += 1;
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        ReportBroken(sprite, "cannot rasterize " + source.path + ": " + IMG_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    rasterCache_.Store(sprite, source.hash, width, height, surface);
    return surface;
}

std::optional<int> SpriteLibrary::StripPictureHeight(const SpriteSource& source, int width) {
    if (!source.svg || !source.cutsIntoStrips || width <= 0 || !(source.naturalSize.x > 0))
        return std::nullopt;
    // The arithmetic of BandedSvg::Prepare, without copying the document.
    return static_cast<int>(
        std::ceil(source.naturalSize.y * (static_cast<float>(width) / source.naturalSize.x)));
}

std::vector<SDL_Surface*> SpriteLibrary::RasterizeStrips(const std::string& sprite,
                                                         const SpriteSource& source, int width,
                                                         const std::vector<int>& firstRows, int stripRows) {
    std::vector<SDL_Surface*> strips(firstRows.size(), nullptr);
    const std::optional<int> height = StripPictureHeight(source, width);
    if (!height || stripRows <= 0)
        return strips;
    auto rowsOf = [&](size_t i) { return std::min(stripRows, *height - firstRows[i]); };
    std::vector<size_t> missing;
    for (size_t i = 0; i < firstRows.size(); ++i) {
        if (firstRows[i] < 0 || rowsOf(i) <= 0)
            continue;
        strips[i] = rasterCache_.Load(StripName(sprite, firstRows[i]), source.hash, width, rowsOf(i));
        if (strips[i] == nullptr)
            missing.push_back(i);
    }
    if (missing.empty())
        return strips;
    BandedSvg document;
    if (!document.Prepare(source.bytes, width) || document.height() != *height)
        return strips;
    for (const size_t i : missing)
        strips[i] = SDL_CreateRGBSurfaceWithFormat(0, width, rowsOf(i), 32, SDL_PIXELFORMAT_ARGB8888);
    OnWorkers(static_cast<int>(missing.size()), [&](int k) {
        const size_t i = missing[static_cast<size_t>(k)];
        if (strips[i] != nullptr && !document.Into(firstRows[i], rowsOf(i), strips[i], 0)) {
            SDL_FreeSurface(strips[i]);
            strips[i] = nullptr;
        }
    });
    for (const size_t i : missing) {
        rasterizations_ += 1;
        if (strips[i] == nullptr) {
            ReportBroken(sprite, "cannot rasterize rows of " + source.path + ": " + IMG_GetError());
            continue;
        }
        rasterCache_.Store(StripName(sprite, firstRows[i]), source.hash, width, rowsOf(i), strips[i]);
    }
    return strips;
}

size_t SpriteLibrary::BrokenCount() const {
    return broken_.size();
}

void SpriteLibrary::ReportBroken(const std::string& sprite, const std::string& why) {
    if (!broken_.insert(sprite).second)
        return;
    Log::Warning("Sprite \"" + sprite + "\" is drawn as a placeholder: " + why);
}

}  // namespace qb
