#pragma once
// SdlRenderDevice: the RenderDevice (platform/ui/render_device.h) on an SDL_Renderer.
//
// One class serves both targets, so a frame drawn headless looks as it does in the window:
//   - ForWindow(): the window's renderer, GPU accelerated where available; without a GPU,
//     software straight into the window's own pixels (WindowDrawing below), 60 frames a
//     second at most. Draws at the window's output pixels (sharp on high-DPI screens).
//   - Offscreen(): SDL's software renderer on a surface of the size given (1080 x 1920 for
//     headless runs and screenshots). Needs no video driver.
//
//     auto device = SdlRenderDevice::Offscreen(1080, 1920, {.resolver = DirectoryResolver({dataDir})});
//     device->BeginFrame(Color::Hex(0x87ceeb));
//     device->DrawSprite("monsters/default/monster_2", {{540, 960}, {300, 300}}, Color::White(), {});
//     device->EndFrame();
//     device->SavePng("shot.png");
//
// The canvas (1080 x 1920 units, y up) is letterboxed onto the target (letterbox.h): scaled
// uniformly, centred, the bars painted in `barColor` at the end of every frame over anything
// drawn outside the canvas.
//
// Sprites are rasterized at the pixel size they are drawn and cached by (name, width, height)
// within `spriteCacheBytes`, and on disk in `rasterCacheDir` when one is given. While a
// sprite changes size every frame (a punch-scale tween) a cached size of it is scaled
// instead; a new size is rasterized once it has held still for a few frames, at most
// `rasterizationsPerFrame` a frame, so an animation never stalls a frame. Missing or broken
// sprites are drawn as a soft grey-pink placeholder and logged once per name.
//
// On software targets a large SVG taller than the area it is shown in (a map's segment under
// its scroll view) is kept in strips of kStripRows rows: only the strips in that area and a
// margin beside it are made. With a disk cache, the strips further away than kStripKeep pixels
// are let go at the end of each frame, so a tall picture costs the memory of what is shown,
// not of itself; scrolled back, a strip is read again from the disk.
//
// Software targets (the offscreen surface) draw most things straight into their pixels
// (pixel_compositor.h); SDL_Renderer draws what is turned, mirrored or clock-wiped, and
// everything on a GPU target.
//
// Fills: Horizontal and Vertical crop the sprite; Radial360 is a clock wipe from the
// direction `origin` (0 top, 1 right, 2 bottom, 3 left), clockwise unless asked otherwise.
//
// Screenshots: offscreen, ReadPixels and SavePng read the last frame at any time after
// EndFrame. On a window the back buffer is undefined once EndFrame presented it, so either
// call them after the frame is drawn and before EndFrame, or ask SavePngAtEndOfFrame() to
// save the next frame just before it is shown (works for both targets).
//
// A negative width or height mirrors a sprite (when it is not partly filled).
//
// Errors in creating a device come back as null with the reason; nothing else fails: drawing
// with a broken resource draws a placeholder (sprites) or nothing (text without a font).
// Destroy the device before its window. Main thread only.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/font_finder.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/pixel_compositor.h"
#include "platform/sdl/resource_resolver.h"
#include "platform/sdl/shape_mesh.h"
#include "platform/sdl/sprite_library.h"
#include "platform/sdl/text_renderer.h"
#include "platform/sdl/texture_cache.h"
#include "platform/ui/render_device.h"

namespace qb {

// A frame's pixels, rows from the top, 4 bytes a pixel in the order R, G, B, A.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    // The pixel at (x, y) from the top-left; transparent black outside the image.
    Color At(int x, int y) const;
};

// How a window is drawn: with the GPU through SDL's renderer, or in software straight into
// the window's pixels. Automatic takes software when the machine has no GPU render node
// (/dev/dri/renderD*), where SDL's GL renderer would be Mesa's software rasterizer, over
// 50 MB of LLVM in memory and slower than drawing directly; SDL_RENDER_DRIVER, when set,
// decides instead ("software" is ours, any other driver SDL's).
enum class WindowDrawing { Automatic, Gpu, Software };

class SdlRenderDevice final : public RenderDevice {
public:
    struct Options {
        ResourceResolver resolver;            // finds "art/..." files; without one every sprite is missing
        FontFiles fonts = FindSystemFonts();  // first that opens is used
        size_t spriteCacheBytes = size_t{64} << 20;
        size_t textCacheBytes = size_t{16} << 20;
        Color barColor = Color::Hex(0x17171b);
        // New sprite sizes rasterized per frame when an older size could stand in.
        int rasterizationsPerFrame = 2;
        // Where rasterized sprites are kept between runs (raster_cache.h); empty for none.
        std::filesystem::path rasterCacheDir;
        WindowDrawing windowDrawing = WindowDrawing::Automatic;  // ForWindow only
        // Log "First frame drawn/shown, about N ms after the program started" at the first
        // EndFrame of the process (start-up benchmarks wait for it).
        bool announceFirstFrame = false;
    };

    // Whether ForWindow with this choice draws in software.
    static bool DrawsWindowInSoftware(WindowDrawing drawing);

    static std::unique_ptr<SdlRenderDevice> ForWindow(SDL_Window* window, Options options,
                                                      std::string* error = nullptr);
    static std::unique_ptr<SdlRenderDevice> Offscreen(int width, int height, Options options,
                                                      std::string* error = nullptr);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    // --- RenderDevice ---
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
    // Entering another scene drops the cached pictures when the disk cache can give them
    // back: the new scene's pictures then never stand beside the old scene's, which would
    // hold the whole budget while a tall map or a full-screen background is made.
    void ShowingScene(const std::string& scene) override;
    Vec2 SpriteSize(const std::string& sprite) override;

    // --- screenshots ---
    bool ReadPixels(PixelImage& out, std::string* error = nullptr);
    bool SavePng(const std::string& path, std::string* error = nullptr);
    // Saves the next frame when EndFrame is called, before it is presented. `done` receives
    // the error, empty on success; without it a failure is logged.
    void SavePngAtEndOfFrame(std::string path, std::function<void(const std::string& error)> done = {});

    // --- what the device is ---
    // The canvas placement on the target as of the last frame (or measurement).
    const Letterbox& letterbox() const { return box_; }
    std::string RendererName() const;
    bool IsAccelerated() const;
    bool IsOffscreen() const { return surface_ != nullptr; }
    const TextureCache& spriteCache() const { return sprites_; }
    const TextureCache& textCache() const { return text_.textures(); }
    // SVG rasterizations done so far (not read back from the disk cache).
    int SpriteRasterizations() const { return library_.Rasterizations(); }
    bool HasFont() { return text_.HasFont(); }
    // True when the last frame drew a sprite at a stand-in size: the same frame drawn again
    // soon looks sharper, so it is not yet the final picture.
    bool DrewStandIns() const { return drewStandIns_; }

private:
    // Strips of tall pictures (see above): their height, the margin within which they are made
    // ahead of being shown, and the distance within which they are kept, in target pixels.
    static constexpr int kStripRows = 256;
    static constexpr float kStripMargin = kStripRows / 2.0f;
    static constexpr float kStripKeep = 1.5f * kStripRows;
    static constexpr long kStripsFromPixels = 640 * 640;

    // Frames a size must be asked for in a row before it is rasterized (when another size of
    // the sprite can stand in).
    static constexpr uint64_t kStillFrames = 3;

    struct Placement {
        SDL_Rect src{};   // the part of the image shown
        SDL_FRect dst{};  // where, in target pixels (before the frame's rotation)
    };
    struct SizeRequest {
        uint64_t sinceFrame = 0, lastFrame = 0;  // the frames it was first and last asked for in a row
    };

    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, Options options);

    // True when the target's pixels are in reach: most drawing then skips SDL_Renderer.
    bool IsSoftware() const { return target_.pixels != nullptr; }
    void AimAt(SDL_Surface* surface);
    void FollowWindowSurface();
    void PaceSoftwareWindow();
    PixelTarget DirectTarget();
    PixelRect ClipRect() const;
    // The clip, or the whole target, in target pixels.
    SDL_FRect VisibleArea() const;
    void RefreshTargetSize();
    PixelFrame FrameOf(const DrawRect& rect) const;
    CachedImage* SpriteImage(const std::string& sprite, const SpriteSource& source, int width, int height);
    bool DrawInStrips(const std::string& sprite, const SpriteSource& source, int width, int height,
                      const PixelFrame& frame, Color tint);
    void DropStripsOutOfReach();
    bool SizeHeldStill(const std::string& key);
    void ForgetOldSizeRequests();
    void DrawPlaceholder(const DrawRect& rect, float alpha);
    void FillRounded(const PixelFrame& frame, float radiusPixels, Color fill, float borderPixels,
                     Color border);
    static Placement Place(int tw, int th, const PixelFrame& frame, const Fill& fill);
    void DrawDirect(const CachedImage& image, const PixelFrame& frame, const Fill& fill, Color tint);
    void DrawMesh(SDL_Texture* texture);
    void ApplyClip();
    bool ClipIsEmpty() const;
    void PaintBars();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;                  // offscreen target, or null for a window
    SDL_Window* window_ = nullptr;          // a window drawn in software, into:
    SDL_Surface* windowSurface_ = nullptr;  // its surface (SDL's, not ours)
    SDL_Surface* standIn_ = nullptr;        // drawn into while the window has no surface
    Uint64 lastPresent_ = 0;
    bool targetHasAlpha_ = true;
    Options options_;
    Letterbox box_;
    SpriteLibrary library_;
    TextureCache sprites_;
    TextRenderer text_;
    Mesh mesh_;
    PixelCompositor compositor_;
    PixelTarget target_;                               // the offscreen surface's pixels; none for a window
    std::vector<SDL_FRect> clips_;                     // target pixels, each inside the one before
    std::string key_;                                  // sprite cache keys are built here
    std::string scene_;                                // the scene the last frame showed
    std::map<std::string, SizeRequest> sizeRequests_;  // uncached sprite sizes asked for lately
    std::map<std::string, uint64_t> strips_;           // strips in reach, with the last frame they were
    uint64_t frame_ = 0;
    int rasterizedThisFrame_ = 0;
    bool barsPainted_ = false;
    bool drewStandIns_ = false;
    std::string pendingScreenshot_;
    std::function<void(const std::string&)> screenshotDone_;
};

}  // namespace qb
