// One whole frame, steps and drawing, of a full 1080 x 1920 canvas on SDL's software
// renderer: 16 monster tiles, 40 labels and 10 panels, the tiles punching as a move would.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/ui/draw_frame.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"

namespace qb {
namespace {

void BuildScene(Engine& engine) {
    CreateCamera(engine, Color::Hex(0x8ED8F8), 9.6f);
    Object& canvas = CreateCanvas(engine);
    for (int p = 0; p < 10; ++p) {
        Object& panel =
            CreateUiObject(canvas, "panel" + std::to_string(p), {0, -800.0f + 170 * p}, {1000, 150});
        AddRoundedPanel(panel, Color::Hex(0xFFF6E5, 0.9f), 30, 4, Color::Hex(0x2A1B3D));
        for (int l = 0; l < 4; ++l) {
            AddText(CreateUiObject(panel, "label" + std::to_string(l), {-360.0f + 240 * l, 0}, {220, 60}),
                    "Label " + std::to_string(p * 4 + l), 40, TextAlign::Center, Color::Hex(0x2A1B3D));
        }
    }
    for (int k = 0; k < 16; ++k) {
        const int value = 2 << k;
        Object& tile = CreateUiObject(canvas, "tile" + std::to_string(k),
                                      {-330.0f + 220 * (k % 4), -330.0f + 220 * (k / 4)}, {200, 200});
        AddImage(tile, "monsters/default/monster_" + std::to_string(value), {200, 200});
    }
}

void WholeFrame(benchmark::State& state) {
    Engine engine;
    SdlRenderDevice::Options options;
    options.resolver = DirectoryResolver({QB_SOURCE_DATA_DIR});
    auto device = SdlRenderDevice::Offscreen(1080, 1920, std::move(options));
    if (!device) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    BuildScene(engine);
    // Warm the caches: the first frame rasterizes every sprite and label once.
    engine.Step(1.0f / 60);
    DrawFrame(engine, *device);
    int frame = 0;
    for (auto _ : state) {
        if (state.range(0) && frame++ % 30 == 0) {
            // Keep tiles moving in scale, the way merges punch them.
            for (int k = 0; k < 16; ++k) {
                TweenPunchScale(*engine.Find("tile" + std::to_string(k)), {0.1f, 0.1f, 0.1f}, 0.3f, 3, 1);
            }
        }
        engine.Step(1.0f / 60);
        DrawFrame(engine, *device);
    }
}
BENCHMARK(WholeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Fixed frame counts, for instruction counts that do not depend on the machine's load:
//   valgrind --tool=callgrind frame_bench --benchmark_filter=WholeFrameCounted20/0   (and 80)
// (instructions of the 80-frame run - those of the 20-frame run) / 60 = one warm frame.
BENCHMARK(WholeFrame)->Name("WholeFrameCounted20")->Arg(0)->Arg(1)->Iterations(20);
BENCHMARK(WholeFrame)->Name("WholeFrameCounted80")->Arg(0)->Arg(1)->Iterations(80);

}  // namespace
}  // namespace qb
