// sdl_window_check: opens a real window (run under Xvfb by CTest), draws a few frames through
// the window's renderer, checks what reached the back buffer (the canvas letterboxed inside a
// landscape-ish window), asks to quit through SDL's queue and closes cleanly. It does so
// twice: drawn in software straight into the window's pixels, then through SDL's GPU
// renderer (Mesa's software GL under Xvfb); the software window is also resized, which
// replaces its surface.
// Exit status: 0 on success, 1 with a message on the first failure.

#include <SDL_image.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/sdl/sdl_window.h"

namespace {

bool Near(qb::Color a, qb::Color b) {
    return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
}

// SDL loads the X11 GL and D-Bus client libraries at run time and unloads them when video
// stops; what they keep allocated for the process's lifetime then shows up in leak reports
// with no module to name. Keeping them loaded lets lsan.supp name them.
void PinSystemLibraries() {
    for (const char* library :
         {"libGL.so.1", "libGLX_mesa.so.0", "libdbus-1.so.3", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "sdl_window_check: %s\n", why.c_str());
    return 1;
}

}  // namespace

// Draws the check's frames and checks them; empty on success.
std::string CheckWindow(qb::WindowDrawing drawing) {
    using namespace qb;
    std::string error;
    auto window = SdlWindow::Create({.width = 800, .height = 600}, &error);
    if (!window)
        return error;
    auto device = SdlRenderDevice::ForWindow(window->handle(), {.windowDrawing = drawing}, &error);
    if (!device)
        return error;
    std::printf("renderer: %s, drawable %g x %g\n", device->RendererName().c_str(), window->ScreenSize().x,
                window->ScreenSize().y);

    const Color background = Color::Hex(0x3080c0);
    const Color panel = Color::Hex(0xffd040);
    Input input;
    PixelImage image;
    auto drawFrame = [&](int frame, bool read) {
        window->PumpEvents(input);
        input.BeginFrame();
        device->BeginFrame(background);
        device->DrawRoundedRect({{540, 960}, {600, 600}, frame * 3.0f}, 60, panel, 8, Color::White());
        TextStyle style;
        style.size = 90;
        device->DrawText("Quibblox", {{540, 1600}, {900, 150}}, style, Color::White());
        const bool ok = !read || device->ReadPixels(image, &error);
        return ok;
    };
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("sdl_window_check_" + std::to_string(getpid()) + ".png"))
            .string();
    for (int frame = 0; frame < 10; ++frame) {
        if (!drawFrame(frame, frame == 9))
            return error;
        if (frame == 9)
            device->SavePngAtEndOfFrame(shot, [&error](const std::string& why) { error = why; });
        device->EndFrame();
    }
    if (!error.empty())
        return error;
    SDL_Surface* saved = IMG_Load(shot.c_str());
    const bool savedRight = saved != nullptr && saved->w == image.width && saved->h == image.height;
    SDL_FreeSurface(saved);
    std::remove(shot.c_str());
    if (!savedRight)
        return "the end-of-frame screenshot is missing or has the wrong size";

    auto checkFrame = [&]() -> std::string {
        const Letterbox& box = device->letterbox();
        if (image.width != static_cast<int>(box.target.x) || image.height != static_cast<int>(box.target.y))
            return "the frame read back is not the window's size";
        if (box.origin.x <= 1 || std::fabs(box.target.y - box.size.y) > 1)
            return "the canvas is not letterboxed with bars left and right";
        auto at = [&](Vec2 canvas) {
            const Vec2 p = box.ToTarget(canvas);
            return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        if (!Near(at({540, 960}), panel))
            return "the panel is not at the canvas centre";
        if (!Near(at({100, 300}), background))
            return "the background is not cleared";
        if (!Near(image.At(2, image.height / 2), SdlRenderDevice::Options{}.barColor))
            return "no bar on the left";
        return "";
    };
    if (std::string why = checkFrame(); !why.empty())
        return why;

    if (drawing == WindowDrawing::Software) {
        // A new size gives the window a new surface: the next frame must draw into that one.
        SDL_SetWindowSize(window->handle(), 700, 500);
        for (int frame = 0; frame < 100 && window->ScreenSize().x != 700; ++frame) {
            drawFrame(frame, false);
            device->EndFrame();
        }
        if (window->ScreenSize().x != 700)
            return "the window was not resized";
        if (!drawFrame(0, true))
            return error;
        device->EndFrame();
        if (std::string why = checkFrame(); !why.empty())
            return "after resizing: " + why;
    }

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    window->PumpEvents(input);
    if (!window->QuitRequested())
        return "SDL_QUIT did not ask to quit";
    return "";
}

int main() {
    using namespace qb;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    PinSystemLibraries();
    for (const WindowDrawing drawing : {WindowDrawing::Software, WindowDrawing::Gpu}) {
        if (const std::string why = CheckWindow(drawing); !why.empty())
            return Fail(std::string(drawing == WindowDrawing::Software ? "software" : "gpu") +
                        " window: " + why);
    }
    SDL_Quit();
    std::printf("window check passed\n");
    return 0;
}
