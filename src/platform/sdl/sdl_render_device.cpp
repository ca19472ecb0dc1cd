/*
 * Draws rounded shapes, sprites and text into a window or an offscreen surface, through an SDL
 * renderer or, where the pixels can be reached, straight into them. A rectangle in canvas units
 * passes through the letterbox to become a PixelFrame in target pixels, is held against the clip
 * stack, and is then filled by the compositor, a texture copy or a mesh. Pictures and text come
 * from two caches whose textures belong to the current renderer, so they are dropped before it is
 * replaced. Drawing belongs between BeginFrame, which resets the clips and the frame's budget, and
 * EndFrame, which paints the bars, saves a requested screenshot and shows the result.
 */
#include "platform/sdl/sdl_render_device.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "platform/core/log.h"
#include "platform/sdl/picture_memory.h"
#include "platform/sdl/png_writer.h"

namespace qb {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// A missing sprite: a soft grey-pink rounded square, visible without shouting.
constexpr Color kPlaceholderFill = Color::Hex(0xd6bcc3);
constexpr Color kPlaceholderBorder = Color::Hex(0xb8979f);

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The text goes to the caller's string if there is one and to the log otherwise, so a failure is
// reported in one place and not in both.
void SetError(std::string* error, const std::string& text) {
    if (error != nullptr)
        *error = text;
    else
        Log::Error(text);
}

// Keeps only the horizontal part of the alignment, which decides how lines of unequal length sit
// within their block. Top, Center and Bottom take the default. The vertical part is applied later,
// by AlignedCentre.
LineAlign LineAlignOf(TextAlign align) {
    switch (align) {
        case TextAlign::TopLeft:
        case TextAlign::Left:
        case TextAlign::BottomLeft:
            return LineAlign::Left;
        case TextAlign::TopRight:
        case TextAlign::Right:
        case TextAlign::BottomRight:
            return LineAlign::Right;
        default:
            return LineAlign::Center;
    }
}

// Where a block of `block` pixels sits in a frame, as its centre in the frame's local space
// (y down): the alignment's corner, side or middle.
Vec2 AlignedCentre(TextAlign align, Vec2 half, Vec2 block) {
    // With a half width of 100 and a block 60 wide, left is -70 and right is 70, so the block
    // touches the frame's edge. A block wider than the frame overhangs on the far side: at 240
    // wide, left is 20 and the block still starts at -100.
    const float left = -half.x + block.x * 0.5f, right = half.x - block.x * 0.5f;
    const float top = -half.y + block.y * 0.5f, bottom = half.y - block.y * 0.5f;
    switch (align) {
        case TextAlign::TopLeft:
            return {left, top};
        case TextAlign::Top:
            return {0, top};
        case TextAlign::TopRight:
            return {right, top};
        case TextAlign::Left:
            return {left, 0};
        case TextAlign::Center:
            return {0, 0};
        case TextAlign::Right:
            return {right, 0};
        case TextAlign::BottomLeft:
            return {left, bottom};
        case TextAlign::Bottom:
            return {0, bottom};
        case TextAlign::BottomRight:
            return {right, bottom};
    }
    return {};
}

// When this program began to run: set while the binary's globals are initialized, before main.
// The kernel's start time of the process is no use here: a launcher script that exec's the game
// hands over its own process, started however long before (a build, a wait), and that time
// would be counted too.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

// Uses the steady clock on both ends, so a change of the system time during start-up cannot
// distort the figure.
long MillisecondsSinceProgramStart() {
    const auto elapsed = std::chrono::steady_clock::now() - kProgramStart;
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// Rectangles that do not meet give a zero width or height, never a negative one. For x ranges 0 to
// 10 and 20 to 25, x0 is 20 and x1 is 10, so the width is held at 0 while the height may still be
// positive; one zero side is enough to mean empty.
SDL_FRect Intersect(const SDL_FRect& a, const SDL_FRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The upright rectangle around a frame on the target, turned or not.
SDL_FRect BoundsOf(const PixelFrame& frame) {
    const Vec2 h = frame.halfSize;
    // The limits start inside out, so the first corner replaces all four and the others can only
    // widen the rectangle.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
        const Vec2 p = frame.Place(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: x ranges 0
// to 10 and 10 to 20 fail on 10 < 10.
bool Overlap(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// Reading outside the picture gives a clear colour, so callers need no bounds test. Rows lie one
// after another without padding, four bytes to a pixel in the order r, g, b, a: in a picture 10
// wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
Color PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color::Clear();
    const uint8_t* p =
        &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// --- creation ---

static bool HasGpuRenderNode() {
    // With an error code the iterator does not throw when the directory is missing or unreadable;
    // it comes back as the end iterator, and the answer is then no.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test: renderD128 passes and card0 does not.
        if (entry.path().filename().string().rfind("renderD", 0) == 0)
            return true;
    }
    return false;
}

// The option decides if it names a way of drawing. Under Automatic a non-empty SDL_RENDER_DRIVER
// comes next, and only without it does the presence of a render node count. An empty variable is
// treated as unset.
bool SdlRenderDevice::DrawsWindowInSoftware(WindowDrawing drawing) {
    switch (drawing) {
        case WindowDrawing::Software:
            return true;
        case WindowDrawing::Gpu:
            return false;
        case WindowDrawing::Automatic:
            break;
    }
    // Someone who names SDL's driver gets it; "software" is ours, which is SDL's renderer
    // with the fast paths.
    if (const char* driver = std::getenv("SDL_RENDER_DRIVER"); driver != nullptr && *driver != '\0')
        return SDL_strcasecmp(driver, "software") == 0;
    return !HasGpuRenderNode();
}

// Tries three ways in turn: a software renderer on the window's own surface, an accelerated
// renderer, and SDL's software renderer for the window. Only the first sets window_, and that is
// what later makes BeginFrame follow the surface and EndFrame update the window instead of
// presenting. Returns null, with the reason reported, when no way works.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window, Options options,
                                                            std::string* error) {
    KeepLargeBuffersOutOfTheHeap();
    if (window == nullptr) {
        SetError(error, "Cannot create a renderer: no window");
        return nullptr;
    }
    if (DrawsWindowInSoftware(options.windowDrawing)) {
        // The window's own framebuffer (X11 shared memory), not a GL texture standing in for it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer != nullptr) {
            // The device gets no surface to own, because the window's surface belongs to SDL and
            // the destructor must not free it. For the same reason the constructor does not aim at
            // it and AimAt is called here. The options are moved only on this path, which returns,
            // so the attempts below still find them whole.
            std::unique_ptr<SdlRenderDevice> device(
                new SdlRenderDevice(renderer, nullptr, std::move(options)));
            device->window_ = window;
            device->windowSurface_ = surface;
            device->AimAt(surface);
            Log::Info("Renderer: software, straight into the window's pixels (no GPU to draw with)");
            return device;
        }
        Log::Info(std::string("Cannot draw into the window's pixels (") + SDL_GetError() +
                  "); trying SDL's renderers");
    }
    // Vertical sync makes SDL_RenderPresent wait for the display, so this kind of device does not
    // go through PaceSoftwareWindow.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        SetError(error, std::string("Cannot create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice(renderer, nullptr, std::move(options)));
    Log::Info("Renderer: " + device->RendererName() +
              (device->IsAccelerated() ? " (accelerated)" : " (software)"));
    return device;
}

// The device owns both the surface and the renderer made here. Width and height are real pixels,
// and zero or negative values are refused before SDL is asked.
std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Offscreen(int width, int height, Options options,
                                                            std::string* error) {
    KeepLargeBuffersOutOfTheHeap();
    if (width <= 0 || height <= 0) {
        SetError(error, "Cannot create an offscreen surface of " + std::to_string(width) + " x " +
                            std::to_string(height) + " pixels");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        SetError(error, std::string("Cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        SetError(error, std::string("Cannot create the offscreen renderer: ") + SDL_GetError());
        // No device exists yet to free the surface, so it has to be released by hand here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface, std::move(options)));
}

// The initializers of library_, sprites_ and text_ read options_, not the parameter, which has
// been moved from by then. Members are initialized in the order of their declaration, so options_
// must stay declared ahead of those three. Without a resolver the library gets one that finds
// nothing.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, Options options)
    : renderer_(renderer),
      surface_(surface),
      options_(std::move(options)),
      library_(options_.resolver ? options_.resolver : ResourceResolver([](const std::string&) {
                   return std::optional<std::string>();
               }),
               options_.rasterCacheDir),
      sprites_(options_.spriteCacheBytes),
      text_(options_.fonts, options_.textCacheBytes) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (surface_ != nullptr)
        AimAt(surface_);
    // Sets up the letterbox at once, so sizes can be converted before the first BeginFrame.
    RefreshTargetSize();
}

// Decides whether the pixels can be written directly. It must run again whenever the surface
// changes, since target_ holds a bare pointer into it. An unsuitable surface empties target_, so
// no pointer to an earlier surface is left behind.
void SdlRenderDevice::AimAt(SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    // 32-bit pixels with the channels where the compositor writes them; anything else is
    // left to SDL_Renderer.
    if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) || SDL_MUSTLOCK(surface)) {
        target_ = {};
        return;
    }
    target_.pixels = static_cast<uint32_t*>(surface->pixels);
    // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4 pixels and
    // not by the width: 7680 bytes make a step of 1920.
    target_.pitch = surface->pitch / 4;
    target_.width = surface->w;
    target_.height = surface->h;
    // RGB888 has the same channel places but leaves the top byte without meaning, which SavePng
    // has to know.
    targetHasAlpha_ = format == SDL_PIXELFORMAT_ARGB8888;
}

void SdlRenderDevice::FollowWindowSurface() {
    // SDL replaces the window's surface when the window changes size (the old one is freed
    // by this very call): the renderer drawing into it must be replaced before any drawing.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // The size is compared as well as the pointer, because a new surface may be allocated at the
    // address of the freed one.
    if (surface == windowSurface_ && surface != nullptr && surface->w == target_.width &&
        surface->h == target_.height)
        return;
    // Textures cannot outlive the renderer that made them, so both caches let go of theirs before
    // it is destroyed.
    sprites_.DropTextures();
    text_.DropTextures();
    SDL_DestroyRenderer(renderer_);
    renderer_ = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    windowSurface_ = surface;
    if (renderer_ == nullptr) {
        // Nothing to draw into this frame: draw into a small stand-in until the window has a
        // surface again.
        Log::Error(std::string("Cannot draw into the window's pixels: ") + SDL_GetError());
        // Made once and kept until the destructor, so a window that stays without a surface does
        // not allocate one each frame.
        if (standIn_ == nullptr)
            standIn_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(standIn_);
        surface = standIn_;
        // A null here tells EndFrame that there is no window to update. It also fails the
        // comparison at the top on the next frame, so the window's surface is tried again.
        windowSurface_ = nullptr;
    }
    // A new renderer starts with SDL's default blend mode, so the constructor's setting has to be
    // repeated.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    AimAt(surface);
}

void SdlRenderDevice::PaceSoftwareWindow() {
    // A window drawn in software has no vertical sync to wait for: keep to 60 frames a
    // second rather than spinning a processor core.
    const Uint64 now = SDL_GetPerformanceCounter();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    // The first frame has nothing to measure from and does not wait. After that, a frame that took
    // 10 ms leaves 16.67 - 10 = 6.67 ms, cut to a delay of 6; a remainder of 1 ms or less is not
    // slept at all.
    if (lastPresent_ != 0) {
        const double elapsed = static_cast<double>(now - lastPresent_) / static_cast<double>(frequency);
        const double wait = 1.0 / 60 - elapsed;
        if (wait > 0.001)
            SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    // Read again after the sleep, so the next interval counts from the end of the wait and not
    // from its start.
    lastPresent_ = SDL_GetPerformanceCounter();
}

SdlRenderDevice::~SdlRenderDevice() {
    // Textures belong to the renderer: release them while it still lives.
    sprites_.Clear();
    text_.DropTextures();
    // The renderer goes before the surfaces it may be drawing into. windowSurface_ is left alone,
    // as SDL owns it.
    SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr)
        SDL_FreeSurface(surface_);
    if (standIn_ != nullptr)
        SDL_FreeSurface(standIn_);
}

std::string SdlRenderDevice::RendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0)
        return "unknown";
    return info.name;
}

bool SdlRenderDevice::IsAccelerated() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0;
}

// --- frames ---

void SdlRenderDevice::RefreshTargetSize() {
    int w = 0, h = 0;
    // If the size cannot be read, the previous letterbox stays in force.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
        return;
    box_ = Letterbox::Fit({static_cast<float>(w), static_cast<float>(h)});
}

void SdlRenderDevice::BeginFrame(Color clear) {
    // Comes before the size is read, because this may replace the renderer that RefreshTargetSize
    // asks.
    if (window_ != nullptr)
        FollowWindowSurface();
    RefreshTargetSize();
    frame_ += 1;
    rasterizedThisFrame_ = 0;
    drewStandIns_ = false;
    // Sweeping once in 64 frames keeps the cost low while still stopping a long run of tweened
    // sizes from filling the map.
    if (frame_ % 64 == 0)
        ForgetOldSizeRequests();
    barsPainted_ = false;
    // A clip that was pushed and not popped in the last frame must not carry over into this one,
    // either in the stack or in SDL.
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a));
    SDL_RenderClear(renderer_);
}

// The order matters: the bars go over the finished picture, strips are dropped once the frame's
// draws have marked those they need, and the screenshot is taken before the frame is shown.
void SdlRenderDevice::EndFrame() {
    PaintBars();
    DropStripsOutOfReach();
    if (!pendingScreenshot_.empty()) {
        // The request is moved out of the members before the callback runs, so the callback can
        // ask for another screenshot and have it kept for the next frame. The explicit resets are
        // needed because a moved-from string or function has no promised value.
        const std::string path = std::move(pendingScreenshot_);
        const auto done = std::move(screenshotDone_);
        pendingScreenshot_.clear();
        screenshotDone_ = nullptr;
        std::string error;
        SavePng(path, &error);
        if (done)
            done(error);
        else if (!error.empty())
            Log::Error(error);
    }
    // An offscreen surface only needs SDL's queued commands carried out. A software window needs
    // that too, before its surface is copied to the screen, and then paces itself. Other windows
    // present through the renderer.
    if (surface_ != nullptr) {
        SDL_RenderFlush(renderer_);
    } else if (window_ != nullptr) {
        SDL_RenderFlush(renderer_);
        PaceSoftwareWindow();
        if (windowSurface_ != nullptr)
            SDL_UpdateWindowSurface(window_);
    } else {
        SDL_RenderPresent(renderer_);
    }
    // The process's first frame: start-up benchmarks wait for this line.
    static bool firstFrameReported = false;
    // The flag is shared by the devices of the process, so the line is logged once. A device that
    // does not ask for the announcement leaves the flag untouched.
    if (options_.announceFirstFrame && !firstFrameReported) {
        firstFrameReported = true;
        Log::Info(std::string("First frame ") + (surface_ != nullptr ? "drawn" : "shown") + ", about " +
                  std::to_string(MillisecondsSinceProgramStart()) + " ms after the program started");
    }
}

// Covers what was drawn outside the letterbox. Reading the pixels in mid-frame calls this as well
// as EndFrame, so a flag limits it to once a frame. It also throws away the clips in force, and
// anything drawn afterwards can land on top of the bars.
void SdlRenderDevice::PaintBars() {
    if (barsPainted_)
        return;
    barsPainted_ = true;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color c = options_.barColor;
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), 255);
    const Vec2 t = box_.target, o = box_.origin, s = box_.size;
    // On a 1920 x 1080 target with a picture 608 wide at x = 656, the left bar covers 0 to 656 and
    // the right one starts at 656 + 608 = 1264 and is 656 wide. The top and bottom bars then have
    // no height and are skipped below.
    const SDL_FRect bars[4] = {
        {0, 0, o.x, t.y},                        // left
        {o.x + s.x, 0, t.x - (o.x + s.x), t.y},  // right
        {0, 0, t.x, o.y},                        // top
        {0, o.y + s.y, t.x, t.y - (o.y + s.y)},  // bottom
    };
    for (const SDL_FRect& bar : bars) {
        // Less than half a pixel is a rounding remainder of the fit and not a real bar.
        if (bar.w >= 0.5f && bar.h >= 0.5f)
            SDL_RenderFillRectF(renderer_, &bar);
    }
}

// Turns canvas units into target pixels. The frame holds half sizes, so 100 x 40 units at a scale
// of 2 become a half size of 100 x 40 pixels. Degrees become radians with the sign reversed, as
// frames measure with y pointing down.
PixelFrame SdlRenderDevice::FrameOf(const DrawRect& rect) const {
    return {box_.ToTarget(rect.center), rect.size * (0.5f * box_.scale), -rect.rotation * kDegreesToRadians};
}

// --- clipping ---

void SdlRenderDevice::PushClip(const DrawRect& rect) {
    // Each clip is cut by the one it is nested in, so the top of the stack is the whole clip and a
    // nested one can only shrink it. A turned rectangle clips by its upright bounds, not by its
    // own outline.
    clips_.push_back(Intersect(BoundsOf(FrameOf(rect)), VisibleArea()));
    ApplyClip();
}

void SdlRenderDevice::PopClip() {
    // Popping an empty stack is allowed; it happens when PaintBars has cleared the clips between a
    // push and its pop.
    if (clips_.empty())
        return;
    clips_.pop_back();
    ApplyClip();
}

void SdlRenderDevice::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_FRect& c = clips_.back();
    // The edges are rounded, not the size, so clips that share an edge still meet without a gap.
    // For x = 10.4 and a width of 5.2 the edges are 10 and 16, which makes 6 pixels, where
    // rounding the width would give 5. ClipRect and ClipIsEmpty must round in the same way.
    const int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
    const int x1 = static_cast<int>(std::lround(c.x + c.w)), y1 = static_cast<int>(std::lround(c.y + c.h));
    // SDL takes an empty rectangle as "no clipping"; an empty clip is handled by not drawing.
    if (x1 > x0 && y1 > y0) {
        const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(renderer_, &rect);
    }
}

// The clip for direct drawing, rounded as in ApplyClip so that both ways of drawing stop at the
// same pixel. Cutting it by the whole target keeps it within the surface's memory.
PixelRect SdlRenderDevice::ClipRect() const {
    const PixelRect whole{0, 0, target_.width, target_.height};
    if (clips_.empty())
        return whole;
    const SDL_FRect& c = clips_.back();
    const int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
    const int x1 = static_cast<int>(std::lround(c.x + c.w)), y1 = static_cast<int>(std::lround(c.y + c.h));
    return IntersectRects(whole, {x0, y0, x1 - x0, y1 - y0});
}

PixelTarget SdlRenderDevice::DirectTarget() {
    // What SDL has queued lands first, so the direct drawing keeps its place in the frame.
    SDL_RenderFlush(renderer_);
    return target_;
}

SDL_FRect SdlRenderDevice::VisibleArea() const {
    return clips_.empty() ? SDL_FRect{0, 0, box_.target.x, box_.target.y} : clips_.back();
}

// Tests the rounded edges and not the size: from x = 10.1 with a width of 0.3 both edges round to
// 10, so nothing can show although the width is positive. Draw calls ask this first, because
// ApplyClip leaves SDL's previous clip in place for an empty one.
bool SdlRenderDevice::ClipIsEmpty() const {
    if (clips_.empty())
        return false;
    const SDL_FRect& c = clips_.back();
    return std::lround(c.x + c.w) <= std::lround(c.x) || std::lround(c.y + c.h) <= std::lround(c.y);
}

// --- shapes ---

void SdlRenderDevice::DrawMesh(SDL_Texture* texture) {
    // A null texture draws the vertices' own colours. mesh_ is shared by shapes and radial fills,
    // so it is left empty for the next user.
    if (!mesh_.Empty()) {
        SDL_RenderGeometry(renderer_, texture, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                           mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
    }
    mesh_.Clear();
}

void SdlRenderDevice::FillRounded(const PixelFrame& frame, float radiusPixels, Color fill, float borderPixels,
                                  Color border) {
    // Only an upright shape can go to the compositor, whose description has no angle. A turned
    // one, or one on a target without direct pixels, becomes triangles.
    if (IsSoftware() && frame.angle == 0) {
        RoundedRectShape shape;
        shape.centerX = frame.center.x;
        shape.centerY = frame.center.y;
        shape.halfWidth = frame.halfSize.x;
        shape.halfHeight = frame.halfSize.y;
        shape.radius = radiusPixels;
        shape.border = borderPixels;
        shape.fill = {fill.r, fill.g, fill.b, fill.a};
        shape.borderColor = {border.r, border.g, border.b, border.a};
        compositor_.FillRoundedRect(DirectTarget(), ClipRect(), shape);
        return;
    }
    mesh_.Clear();
    AddRoundedRect(mesh_, frame, radiusPixels, ToSdlColor(fill), borderPixels, ToSdlColor(border));
    DrawMesh(nullptr);
}

void SdlRenderDevice::DrawRoundedRect(const DrawRect& rect, float radius, Color fill, float borderWidth,
                                      Color border) {
    // A clear fill is still drawn when it has a visible border; only when neither would show is
    // the shape skipped.
    if (ClipIsEmpty() || (fill.a <= 0 && (border.a <= 0 || borderWidth <= 0)))
        return;
    FillRounded(FrameOf(rect), radius * box_.scale, fill, borderWidth * box_.scale, border);
}

void SdlRenderDevice::DrawPlaceholder(const DrawRect& rect, float alpha) {
    DrawRect square = rect;
    // The square takes 90 percent of the shorter side, so a 200 x 100 sprite gets a side of 90, a
    // corner radius of 19.8 and a border of 3.6 canvas units. Mirrored sprites arrive with
    // negative sizes, hence the absolute values. The border never gets thinner than one pixel.
    const float side = std::min(std::fabs(rect.size.x), std::fabs(rect.size.y)) * 0.9f;
    square.size = {side, side};
    FillRounded(FrameOf(square), side * 0.22f * box_.scale, kPlaceholderFill.WithAlpha(alpha),
                std::max(side * 0.04f * box_.scale, 1.0f), kPlaceholderBorder.WithAlpha(alpha));
}

// --- sprites ---

Vec2 SdlRenderDevice::SpriteSize(const std::string& sprite) {
    const SpriteSource* source = library_.Find(sprite);
    return source != nullptr ? source->naturalSize : Vec2{};
}

// Counts consecutive frames in which a key was asked for; a second request in the same frame adds
// nothing. Asked for in frames 100, 101 and 102, the count is 102 - 100 + 1 = 3. If frame 101 is
// missed, 100 + 1 < 102 starts the count again.
bool SdlRenderDevice::SizeHeldStill(const std::string& key) {
    auto it = sizeRequests_.find(key);
    if (it == sizeRequests_.end() || it->second.lastFrame + 1 < frame_) {
        sizeRequests_[key] = {frame_, frame_};
        return kStillFrames <= 1;
    }
    it->second.lastFrame = frame_;
    return frame_ - it->second.sinceFrame + 1 >= kStillFrames;
}

void SdlRenderDevice::ForgetOldSizeRequests() {
    // Removes only entries with a missed frame, for which SizeHeldStill would start again anyway,
    // so erasing them changes no answer.
    for (auto it = sizeRequests_.begin(); it != sizeRequests_.end();) {
        if (it->second.lastFrame + 1 < frame_)
            it = sizeRequests_.erase(it);
        else
            ++it;
    }
}

void SdlRenderDevice::ShowingScene(const std::string& scene) {
    if (scene == scene_)
        return;
    // The pictures of the scene being left are released only if the library can bring them back
    // without rasterizing. The first scene named clears nothing, as there was none before it.
    if (!scene_.empty() && library_.KeepsRasterizations())
        sprites_.Clear();
    scene_ = scene;
}

// Returns the cached picture or makes it. For an SVG the result may have another size than asked
// for, so callers must use the image's own width and height. Null means it could not be made;
// nothing is stored then, and the next draw tries again.
CachedImage* SdlRenderDevice::SpriteImage(const std::string& sprite, const SpriteSource& source, int width,
                                          int height) {
    // Keys are built in one buffer, so a frame of cached sprites allocates nothing.
    key_.assign(sprite);
    key_ += '\n';
    const size_t prefixLength = key_.size();
    // An SVG has an entry for each size, such as the name, a newline and 120x80. Other pictures
    // have one entry without a size, which serves at whatever size they are drawn.
    if (source.svg) {
        char size[32];
        const int n = SDL_snprintf(size, sizeof size, "%dx%d", width, height);
        key_.append(size, static_cast<size_t>(std::max(n, 0)));
    }
    if (CachedImage* cached = sprites_.Find(key_))
        return cached;
    if (source.svg) {
        // A size that changes every frame (a tween) is drawn from the cached size nearest in
        // width; the exact size is rasterized once it holds still, within a budget a frame.
        const std::string prefix = key_.substr(0, prefixLength);
        CachedImage* nearest = nullptr;
        int best = 0;
        for (CachedImage* other : sprites_.WithPrefix(prefix)) {
            if (nearest == nullptr || std::abs(other->width - width) < best)
                nearest = other, best = std::abs(other->width - width);
        }
        // Called before the test below, so the frame is counted even when the budget alone would
        // settle the matter.
        const bool still = SizeHeldStill(key_);
        // Without a cached size there is nothing to show in its place, so the first one is made at
        // once, even beyond the frame's budget.
        if (nearest != nullptr && (!still || rasterizedThisFrame_ >= options_.rasterizationsPerFrame)) {
            drewStandIns_ = true;
            return nearest;
        }
    }
    const std::string key = key_;
    // Room is made before rasterizing, at four bytes a pixel, so old pictures can go before the
    // new one takes its memory: 200 x 100 asks for 80,000 bytes.
    sprites_.MakeRoomFor(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    SDL_Surface* surface =
        ToArgb8888(library_.Rasterize(sprite, source, width, height, SpriteLibrary::Fit::Stretch));
    if (surface == nullptr)
        return nullptr;
    rasterizedThisFrame_ += 1;
    return sprites_.Insert(key, surface);
}

void SdlRenderDevice::DrawSprite(const std::string& sprite, const DrawRect& rect, Color tint,
                                 const Fill& fill) {
    // Written as a negation so that a fill amount that is not a number is turned away along with
    // zero and below.
    if (ClipIsEmpty() || tint.a <= 0 || !(fill.amount > 0))
        return;
    // This is the size an SVG is rasterized at, so it is in target pixels and without sign. A side
    // that rounds to zero draws nothing.
    const int width = static_cast<int>(std::lround(std::fabs(rect.size.x) * box_.scale));
    const int height = static_cast<int>(std::lround(std::fabs(rect.size.y) * box_.scale));
    if (width <= 0 || height <= 0)
        return;
    // Mirroring: draw the positive size flipped.
    DrawRect shown = rect;
    int flip = SDL_FLIP_NONE;
    if (rect.size.x < 0 && fill.amount >= 1) {
        shown.size.x = -rect.size.x;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (rect.size.y < 0 && fill.amount >= 1) {
        shown.size.y = -rect.size.y;
        flip |= SDL_FLIP_VERTICAL;
    }
    // A sprite wholly outside what is shown (a map segment scrolled away, a card slid off
    // the screen) is neither rasterized nor kept.
    const PixelFrame frame = FrameOf(shown);
    if (!Overlap(BoundsOf(frame), VisibleArea()))
        return;
    const SpriteSource* source = library_.Find(sprite);
    // Strips know neither mirroring nor partial fills, so only a plain, whole sprite is offered to
    // them. A false answer means nothing was drawn and the usual path goes on.
    if (source != nullptr && flip == SDL_FLIP_NONE && fill.amount >= 1 &&
        DrawInStrips(sprite, *source, width, height, frame, tint))
        return;
    CachedImage* image = source != nullptr ? SpriteImage(sprite, *source, width, height) : nullptr;
    if (image == nullptr) {
        DrawPlaceholder(rect, tint.a);
        return;
    }
    const bool radial = fill.method == FillMethod::Radial360 && fill.amount < 1;
    // Direct drawing handles upright, unmirrored pictures, including horizontal and vertical
    // fills. Turning, mirroring and radial fills need a texture.
    if (IsSoftware() && image->pixels != nullptr && frame.angle == 0 && flip == SDL_FLIP_NONE && !radial) {
        DrawDirect(*image, frame, fill, tint);
        return;
    }
    // In software the pixels are to be kept beside the texture, because a later upright draw of
    // the same picture goes direct and needs them.
    SDL_Texture* texture = sprites_.TextureOf(*image, renderer_, /*keepPixels=*/IsSoftware());
    if (texture == nullptr) {
        DrawPlaceholder(rect, tint.a);
        return;
    }
    if (radial) {
        mesh_.Clear();
        AddRadialFill(mesh_, FrameOf(rect), fill.amount, fill.origin, fill.clockwise, ToSdlColor(tint));
        DrawMesh(texture);
        return;
    }
    // Colour, alpha and blend mode stay with the cached texture, so each draw sets them again;
    // otherwise a sprite would take on the tint of the one drawn before it.
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    // An opaque image drawn with its own alpha is copied, not blended.
    SDL_SetTextureBlendMode(texture, image->opaque && tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const Placement placement = Place(image->width, image->height, frame, fill);
    if (placement.src.w <= 0 || placement.src.h <= 0)
        return;
    // SDL wants degrees, and with no pivot given it turns the rectangle about its own middle,
    // which is the point Place has already put where it belongs.
    SDL_RenderCopyExF(renderer_, texture, &placement.src, &placement.dst, frame.angle / kDegreesToRadians,
                      nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Draws a tall SVG as horizontal strips, so that only the rows near the view are rasterized. False
// means the caller must draw the sprite whole. True means it has been dealt with, even if a strip
// could not be made.
bool SdlRenderDevice::DrawInStrips(const std::string& sprite, const SpriteSource& source, int width,
                                   int height, const PixelFrame& frame, Color tint) {
    const SDL_FRect visible = VisibleArea();
    // Only an upright picture taller than the view gains from strips. The product is formed as a
    // long so that large sizes do not overflow an int, and the height must be the one the strips
    // would add up to.
    if (!IsSoftware() || !source.svg || frame.angle != 0 || static_cast<float>(height) <= visible.h + 0.5f ||
        static_cast<long>(width) * height < kStripsFromPixels ||
        SpriteLibrary::StripPictureHeight(source, width) != height)
        return false;
    // Binding to a member of the temporary Placement keeps the whole temporary alive until the end
    // of the function.
    const SDL_FRect& dst = Place(width, height, frame, Fill{}).dst;
    const PixelRect dest{static_cast<int>(std::floor(dst.x)), static_cast<int>(std::floor(dst.y)),
                         static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))};
    if (dest.w != width || dest.h != height)
        return false;  // not drawn 1:1: whole, and scaled

    // The strips that cross the picture's rows from `top` to `bottom` (target rows).
    const int lastStrip = (height - 1) / kStripRows;
    auto strips = [&](float top, float bottom) {
        const float from = (top - static_cast<float>(dest.y)) / kStripRows;
        const float to = (bottom - static_cast<float>(dest.y)) / kStripRows;
        // With strips of 100 rows and the picture's top at -250, a view from 0 to 600 gives 2.5
        // and 8.5, so strips 2 to 8. Ceiling minus one leaves out a strip that only touches the
        // lower edge: at 650 the value is exactly 9 and the last strip is still 8. The clamps
        // reach one past each end, so a range beyond the picture comes out with its start after
        // its end and the loops do nothing.
        return std::pair{std::clamp(static_cast<int>(std::floor(from)), 0, lastStrip + 1),
                         std::clamp(static_cast<int>(std::ceil(to)) - 1, -1, lastStrip)};
    };
    // Three ranges around the view: strips drawn now, strips made ahead, and strips held in the
    // cache. kStripKeep should not be less than kStripMargin, or strips made ahead would go
    // unmarked in strips_.
    const auto [shownFrom, shownTo] = strips(visible.y, visible.y + visible.h);
    const auto [makeFrom, makeTo] = strips(visible.y - kStripMargin, visible.y + visible.h + kStripMargin);
    const auto [keepFrom, keepTo] = strips(visible.y - kStripKeep, visible.y + visible.h + kStripKeep);

    std::string prefix = sprite;
    char size[32];
    // The tab sets these keys apart from those of SpriteImage, which follow the name with a
    // newline, so its search for the nearest size never picks up a strip.
    const int n = SDL_snprintf(size, sizeof size, "\t%dx%d#", width, height);
    prefix.append(size, static_cast<size_t>(std::max(n, 0)));
    auto keyOf = [&](int strip) { return prefix + std::to_string(strip); };
    // Marks the strips as wanted in this frame, whether or not they exist yet.
    // DropStripsOutOfReach compares the mark at the end of the frame.
    for (int strip = keepFrom; strip <= keepTo; ++strip)
        strips_[keyOf(strip)] = frame_;
    // Strips in view are made now; those in the margin within the frame's budget, so a
    // scroll finds them ready.
    std::vector<int> firstRows;
    std::vector<std::string> keys;
    for (int strip = makeFrom; strip <= makeTo; ++strip) {
        const bool shown = strip >= shownFrom && strip <= shownTo;
        std::string key = keyOf(strip);
        // The strips already queued in this call count towards the budget, since they are
        // rasterized together below. A margin strip that finds no room is simply considered again
        // in a later frame.
        if (sprites_.Find(key) != nullptr ||
            (!shown &&
             rasterizedThisFrame_ + static_cast<int>(keys.size()) >= options_.rasterizationsPerFrame))
            continue;
        firstRows.push_back(strip * kStripRows);
        keys.push_back(std::move(key));
    }
    if (!keys.empty()) {
        sprites_.MakeRoomFor(keys.size() * static_cast<size_t>(width) * kStripRows * 4);
        const std::vector<SDL_Surface*> made =
            library_.RasterizeStrips(sprite, source, width, firstRows, kStripRows);
        // The surfaces are matched to the keys by position, so firstRows and keys must be filled
        // in step.
        for (size_t i = 0; i < made.size(); ++i) {
            if (made[i] != nullptr)
                sprites_.Insert(keys[i], made[i]);
        }
        rasterizedThisFrame_ += static_cast<int>(keys.size());
    }

    const Modulation modulation{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    // A strip that could not be made leaves a gap while the others are still drawn. Each is placed
    // by whole rows from the picture's top: with 100-row strips and a top at -250, strip 4 starts
    // at row 150.
    for (int strip = shownFrom; strip <= shownTo; ++strip) {
        const CachedImage* image = sprites_.Find(keyOf(strip));
        if (image == nullptr || image->pixels == nullptr)
            continue;  // logged by the library
        const PixelSource pixels{static_cast<const uint32_t*>(image->pixels->pixels),
                                 image->pixels->pitch / 4, image->width, image->height};
        compositor_.BlendImage(DirectTarget(), ClipRect(), pixels, {0, 0, image->width, image->height},
                               dest.x, dest.y + strip * kStripRows, modulation, image->opaque);
    }
    return true;
}

void SdlRenderDevice::DropStripsOutOfReach() {
    // Without a disk cache a strip let go would be rasterized again: the cache's budget
    // decides instead, as for any picture.
    for (auto it = strips_.begin(); it != strips_.end();) {
        // Strips are erased as soon as a frame passes without marking them, so a tall picture that
        // was not drawn in this frame loses all of its strips here.
        if (it->second == frame_ || !library_.KeepsRasterizations()) {
            ++it;
            continue;
        }
        sprites_.Erase(it->first);
        it = strips_.erase(it);
    }
}

// Works out which part of the picture shows for a fill and where it lands. The destination is
// upright, around the middle of the shown part; turning it by the frame's angle is left to the
// caller.
SdlRenderDevice::Placement SdlRenderDevice::Place(int tw, int th, const PixelFrame& frame, const Fill& fill) {
    Placement placement;
    SDL_Rect& src = placement.src;
    src = {0, 0, tw, th};
    // The shown part of the rectangle in local space (y down): from `lo` to `hi`.
    Vec2 lo = frame.halfSize * -1.0f, hi = frame.halfSize;
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount < 1 && fill.method == FillMethod::Horizontal) {
        // The source is rounded to whole pixels first and the shown width is derived from it, so
        // the picture keeps its scale as the fill grows. For a picture 200 wide in a frame 300
        // wide, an amount of 0.25 takes 50 source pixels and shows 300 * 50 / 200 = 75. With
        // origin 1 these are the last 50, at the right end.
        src.w = static_cast<int>(std::lround(tw * amount));
        // Returns before the destination is worked out, so callers must check the source size
        // first.
        if (src.w <= 0)
            return placement;
        const float shown = 2 * frame.halfSize.x * static_cast<float>(src.w) / static_cast<float>(tw);
        if (fill.origin == 1) {
            src.x = tw - src.w;
            lo.x = hi.x - shown;
        } else {
            hi.x = lo.x + shown;
        }
    } else if (amount < 1 && fill.method == FillMethod::Vertical) {
        src.h = static_cast<int>(std::lround(th * amount));
        if (src.h <= 0)
            return placement;
        const float shown = 2 * frame.halfSize.y * static_cast<float>(src.h) / static_cast<float>(th);
        if (fill.origin == 1) {  // from the top
            hi.y = lo.y + shown;
        } else {  // from the bottom
            src.y = th - src.h;
            lo.y = hi.y - shown;
        }
    }
    // The middle of the shown part goes through the frame's own turn, so a partly filled bar stays
    // in line with its full one when rotated.
    const Vec2 centre = frame.Place((lo + hi) * 0.5f);
    placement.dst = {centre.x - (hi.x - lo.x) * 0.5f, centre.y - (hi.y - lo.y) * 0.5f, hi.x - lo.x,
                     hi.y - lo.y};
    return placement;
}

void SdlRenderDevice::DrawDirect(const CachedImage& image, const PixelFrame& frame, const Fill& fill,
                                 Color tint) {
    const Placement placement = Place(image.width, image.height, frame, fill);
    const SDL_Rect& src = placement.src;
    if (src.w <= 0 || src.h <= 0)
        return;
    const SDL_FRect& dst = placement.dst;
    // The corner where SDL_RenderCopyF puts it (it truncates), the size rounded so that a
    // sprite drawn at its rasterized size is copied 1:1.
    const PixelRect dest{static_cast<int>(std::floor(dst.x)), static_cast<int>(std::floor(dst.y)),
                         static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))};
    const PixelSource pixels{static_cast<const uint32_t*>(image.pixels->pixels), image.pixels->pitch / 4,
                             image.width, image.height};
    const Modulation modulation{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
    const PixelRect part{src.x, src.y, src.w, src.h};
    const PixelTarget target = DirectTarget();
    // Equal sizes are copied pixel for pixel. The scaled path serves a cached picture drawn at
    // another size, such as the nearest one returned for a tween.
    if (dest.w == src.w && dest.h == src.h)
        compositor_.BlendImage(target, ClipRect(), pixels, part, dest.x, dest.y, modulation, image.opaque);
    else
        compositor_.BlendScaledImage(target, ClipRect(), pixels, part, dest, modulation);
}

// --- text ---

void SdlRenderDevice::DrawText(const std::string& text, const DrawRect& rect, const TextStyle& style,
                               Color color) {
    if (text.empty() || color.a <= 0 || ClipIsEmpty())
        return;
    TextRequest request;
    request.text = text;
    request.linePixels = static_cast<int>(std::lround(style.size * box_.scale));
    if (request.linePixels <= 0)
        return;
    request.bold = style.bold;
    request.align = LineAlignOf(style.align);
    // The limit is at least one pixel, so a very narrow rectangle still asks for wrapping. Without
    // wrap the request keeps its default.
    if (style.wrap)
        request.wrapPixels = std::max(1, static_cast<int>(std::lround(rect.size.x * box_.scale)));
    // An outlined text has two colours baked into its image. The fill is requested opaque and the
    // alpha applied later to the whole image, so the outline does not show through a fading fill
    // and a fade needs no new rendering for each step.
    if (style.outline.a > 0 && style.outlineWidth > 0) {
        request.outlinePixels = std::max(1, static_cast<int>(std::lround(style.outlineWidth * box_.scale)));
        request.outline = ToSdlColor(style.outline);
        request.color = ToSdlColor(color.WithAlpha(1));
    }
    const std::optional<RenderedText> rendered = text_.Render(request);
    if (!rendered)
        return;
    CachedImage& image = *rendered->image;
    // A tintable image takes its colour here. One with baked colours is multiplied by 255, which
    // leaves them unchanged, and only fades.
    const Modulation modulation = rendered->tintable ? Modulation{Channel(color.r), Channel(color.g),
                                                                  Channel(color.b), Channel(color.a)}
                                                     : Modulation{255, 255, 255, Channel(color.a)};

    const PixelFrame frame = FrameOf(rect);
    const Vec2 block{static_cast<float>(image.width), static_cast<float>(image.height)};
    // The block keeps its rendered size and is placed by the alignment, so text larger than its
    // rectangle overhangs and is not squeezed.
    const Vec2 centre = frame.Place(AlignedCentre(style.align, frame.halfSize, block));
    SDL_FRect dst{centre.x - block.x * 0.5f, centre.y - block.y * 0.5f, block.x, block.y};
    if (frame.angle == 0) {
        // Whole pixels keep the glyphs as sharp as they were rendered.
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
    }
    if (IsSoftware() && image.pixels != nullptr && frame.angle == 0) {
        const PixelSource pixels{static_cast<const uint32_t*>(image.pixels->pixels), image.pixels->pitch / 4,
                                 image.width, image.height};
        compositor_.BlendImage(DirectTarget(), ClipRect(), pixels, {0, 0, image.width, image.height},
                               static_cast<int>(dst.x), static_cast<int>(dst.y), modulation, false);
        return;
    }
    SDL_Texture* texture = text_.textures().TextureOf(image, renderer_, /*keepPixels=*/IsSoftware());
    if (texture == nullptr)
        return;
    SDL_SetTextureColorMod(texture, modulation.r, modulation.g, modulation.b);
    SDL_SetTextureAlphaMod(texture, modulation.a);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, frame.angle / kDegreesToRadians, nullptr,
                      SDL_FLIP_NONE);
}

Vec2 SdlRenderDevice::MeasureText(const std::string& text, const TextStyle& style, float maxWidth) {
    // Measured at one pixel per canvas unit, so layouts do not depend on the window's size.
    TextRequest request;
    request.text = text;
    request.linePixels = static_cast<int>(std::lround(style.size));
    request.bold = style.bold;
    request.align = LineAlignOf(style.align);
    // Zero or less means no wrapping, unlike DrawText, which goes by the style's wrap flag and the
    // rectangle.
    if (maxWidth > 0)
        request.wrapPixels = std::max(1, static_cast<int>(std::lround(maxWidth)));
    if (style.outline.a > 0 && style.outlineWidth > 0) {
        request.outlinePixels = std::max(1, static_cast<int>(std::lround(style.outlineWidth)));
        request.outline = ToSdlColor(style.outline);
    }
    const Vec2 size = text_.Measure(request);
    // Text that measures no width still takes one line of height if it has characters, so a layout
    // keeps its place; an empty string takes none.
    if (size.x <= 0)
        return {0, text.empty() ? 0 : style.size};
    return size;
}

// --- screenshots ---

bool SdlRenderDevice::ReadPixels(PixelImage& out, std::string* error) {
    // The bars are painted first so that the picture matches what will be shown, which also ends
    // clipping for the rest of the frame.
    PaintBars();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        SetError(error, std::string("Cannot read the frame: ") + SDL_GetError());
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    // RGBA32 means the bytes lie in the order r, g, b, a on any processor, which is what
    // PixelImage::At reads. Rows are packed, so the pitch is the width times four.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        SetError(error, std::string("Cannot read the frame: ") + SDL_GetError());
        // Emptied so that a caller cannot mistake a failed read for a black picture.
        out = {};
        return false;
    }
    return true;
}

void SdlRenderDevice::SavePngAtEndOfFrame(std::string path,
                                          std::function<void(const std::string& error)> done) {
    // One request is held at a time: a second before the end of the frame replaces the first,
    // whose callback is then not called. An empty path counts as no request.
    pendingScreenshot_ = std::move(path);
    screenshotDone_ = std::move(done);
}

// Saves what has been drawn so far. Called outside EndFrame it paints the bars early, so drawing
// should be finished by then.
bool SdlRenderDevice::SavePng(const std::string& path, std::string* error) {
    std::string why;
    bool written = false;
    if (IsSoftware()) {
        // Straight from the surface, a row at a time: no copy of the whole frame.
        PaintBars();
        const PixelTarget pixels = DirectTarget();
        written = WritePng(
            path, pixels.width, pixels.height,
            [&pixels, opaque = !targetHasAlpha_](int y, uint8_t* out) {
                const uint32_t* in = pixels.pixels + static_cast<ptrdiff_t>(y) * pixels.pitch;
                for (int x = 0; x < pixels.width; ++x) {
                    const uint32_t p = in[x];
                    // Pixels are packed as alpha, red, green, blue from the top byte down, and PNG
                    // wants red first: 0xff102030 is written as 16, 32, 48, 255. Where the surface
                    // has no alpha the top byte is ignored and 255 written, or the picture could
                    // come out transparent.
                    out[4 * x] = static_cast<uint8_t>(p >> 16);
                    out[4 * x + 1] = static_cast<uint8_t>(p >> 8);
                    out[4 * x + 2] = static_cast<uint8_t>(p);
                    out[4 * x + 3] = opaque ? 255 : static_cast<uint8_t>(p >> 24);
                }
            },
            &why);
    } else {
        PixelImage image;
        if (!ReadPixels(image, &why)) {
            SetError(error, "Cannot save the screenshot " + path + ": " + why);
            return false;
        }
        const size_t rowBytes = static_cast<size_t>(image.width) * 4;
        written = WritePng(
            path, image.width, image.height,
            [&image, rowBytes](int y, uint8_t* out) {
                std::memcpy(out, image.rgba.data() + rowBytes * static_cast<size_t>(y), rowBytes);
            },
            &why);
    }
    // The writer's own reason is kept in a local string first, so the path can be put in front of
    // it for the caller or the log.
    if (!written) {
        SetError(error, "Cannot save the screenshot " + path + ": " + why);
        return false;
    }
    return true;
}

}  // namespace qb
