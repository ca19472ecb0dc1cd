// One frame of a level map of 60 buttons while it scrolls with inertia: the scene's step (the
// scroll view's glide and clamp, the buttons, the event system) and its drawing on SDL's
// software renderer at 1080 x 1920. The view is flung up and down the whole map, so every
// segment of the background and every button passes through the view; a fling is renewed
// whenever the glide has nearly stopped. A frame must stay under 16.7 ms for 60 fps.
//
//   Drawn          every picture stays in the sprite cache (no disk cache, a 64 MB budget)
//   DrawnFromDisk  as the game runs: a disk cache and the game's budget, so a segment's strips
//                  out of reach are let go and read back from the disk as they scroll in

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/headless/headless_world.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/ui/draw_frame.h"
#include "platform/ui/scroll_view.h"
#include "progress/constants.h"
#include "scenes/scenes.h"

namespace qb {
namespace {

constexpr float kFlingSpeed = 4000;  // canvas units a second, a brisk flick

enum class Drawing { None, Cached, FromDisk };

void ScrollingFrame(benchmark::State& state, Drawing drawing) {
    const bool draw = drawing != Drawing::None;
    HeadlessWorld world;
    world.prefs().SetInt(Constants::PREFS_UNLOCKED_LEVEL, 30);
    RegisterScenes(world.engine());
    world.LoadScene("LevelMapBeach");
    ScrollView* scroll = world.engine().FindObjectOfType<ScrollView>();
    if (scroll == nullptr) {
        state.SkipWithError("no scroll view on the map");
        return;
    }
    SdlRenderDevice::Options options;
    options.resolver = DirectoryResolver({QB_SOURCE_DATA_DIR});
    const std::filesystem::path diskCache =
        std::filesystem::temp_directory_path() / ("quibblox-map-bench-" + std::to_string(getpid()));
    if (drawing == Drawing::FromDisk) {
        options.rasterCacheDir = diskCache;
        options.spriteCacheBytes = size_t{24} << 20;
    }
    auto device = SdlRenderDevice::Offscreen(1080, 1920, std::move(options));
    if (!device) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // Warm the caches: rasterize every segment, button and label once, bottom to top.
    for (float position = 0; position <= 1.0f; position += 0.05f) {
        scroll->SetVerticalNormalizedPosition(position);
        world.engine().Step(HeadlessWorld::kFrameSeconds);
        DrawFrame(world.engine(), *device);
    }
    int flings = 0;
    float travelled = 0;  // normalized positions covered, to show the view really moves
    float last = scroll->VerticalNormalizedPosition();
    float direction = -1;  // the content moves down, so the view climbs towards the top
    for (auto _ : state) {
        if (std::abs(scroll->velocity.y) < 200) {
            const float position = scroll->VerticalNormalizedPosition();
            if (position < 0.05f)
                direction = -1;
            else if (position > 0.95f)
                direction = 1;
            scroll->velocity.y = direction * kFlingSpeed;
            ++flings;
        }
        world.engine().Step(HeadlessWorld::kFrameSeconds);
        if (draw)
            DrawFrame(world.engine(), *device);
        const float now = scroll->VerticalNormalizedPosition();
        travelled += std::abs(now - last);
        last = now;
    }
    state.counters["flings"] = static_cast<double>(flings);
    state.counters["mapsTravelled"] = static_cast<double>(travelled);
    state.counters["pictureMB"] = static_cast<double>(device->spriteCache().Bytes()) / (1 << 20);
    device.reset();
    std::error_code ignored;
    std::filesystem::remove_all(diskCache, ignored);
}

void BM_MapScrollingFrameStep(benchmark::State& state) {
    ScrollingFrame(state, Drawing::None);
}
BENCHMARK(BM_MapScrollingFrameStep)->Unit(benchmark::kMillisecond);

void BM_MapScrollingFrameDrawn(benchmark::State& state) {
    ScrollingFrame(state, Drawing::Cached);
}
BENCHMARK(BM_MapScrollingFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_MapScrollingFrameDrawnFromDisk(benchmark::State& state) {
    ScrollingFrame(state, Drawing::FromDisk);
}
BENCHMARK(BM_MapScrollingFrameDrawnFromDisk)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace qb
