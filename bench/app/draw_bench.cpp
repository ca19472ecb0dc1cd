// The cost of each kind of drawing on SDL's software renderer at 1080 x 1920, one frame of
// each: the clear alone, the full-screen background, 16 monsters, 10 bordered panels, 40
// labels. Subtract the clear to get what the drawing itself costs.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/sdl/sdl_render_device.h"

namespace qb {
namespace {

std::unique_ptr<SdlRenderDevice> MakeDevice() {
    SdlRenderDevice::Options options;
    options.resolver = DirectoryResolver({QB_SOURCE_DATA_DIR});
    return SdlRenderDevice::Offscreen(1080, 1920, std::move(options));
}

constexpr Color kSky = Color::Hex(0x8ED8F8);

void DrawBackground(SdlRenderDevice& device) {
    device.DrawSprite("backgrounds/beach", {{540, 960}, {1080, 1920}}, Color::White(), {});
}

void DrawMonsters(SdlRenderDevice& device) {
    for (int k = 0; k < 16; ++k) {
        device.DrawSprite("monsters/default/monster_" + std::to_string(2 << k),
                          {{210.0f + 220 * (k % 4), 630.0f + 220 * (k / 4)}, {200, 200}}, Color::White(), {});
    }
}

void DrawPanels(SdlRenderDevice& device) {
    for (int p = 0; p < 10; ++p) {
        device.DrawRoundedRect({{540, 160.0f + 170 * p}, {1000, 150}}, 30, Color::Hex(0xFFF6E5, 0.9f), 4,
                               Color::Hex(0x2A1B3D));
    }
}

void DrawLabels(SdlRenderDevice& device) {
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> all;
        for (int l = 0; l < 40; ++l)
            all.push_back("Label " + std::to_string(l));
        return all;
    }();
    TextStyle style;
    style.size = 40;
    for (int l = 0; l < 40; ++l) {
        device.DrawText(labels[static_cast<size_t>(l)],
                        {{180.0f + 240 * (l % 4), 160.0f + 170 * (l / 4)}, {220, 60}}, style,
                        Color::Hex(0x2A1B3D));
    }
}

template <void (*Draw)(SdlRenderDevice&)>
void DrawOneKind(benchmark::State& state) {
    auto device = MakeDevice();
    if (!device) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // The first frame fills the caches.
    device->BeginFrame(kSky);
    Draw(*device);
    device->EndFrame();
    for (auto _ : state) {
        device->BeginFrame(kSky);
        Draw(*device);
        device->EndFrame();
    }
}

void Nothing(SdlRenderDevice&) {}

BENCHMARK_TEMPLATE(DrawOneKind, Nothing)->Name("Clear")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(DrawOneKind, DrawBackground)->Name("Background")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(DrawOneKind, DrawMonsters)->Name("Monsters16")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(DrawOneKind, DrawPanels)->Name("Panels10")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(DrawOneKind, DrawLabels)->Name("Labels40")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// Reading the full-screen background back from the disk cache (what a second start does
// instead of rasterizing it).
void LoadCachedBackground(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qb_draw_bench_cache";
    SpriteLibrary library(DirectoryResolver({QB_SOURCE_DATA_DIR}), dir);
    const SpriteSource* source = library.Find("backgrounds/beach");
    if (source == nullptr) {
        state.SkipWithError("no background");
        return;
    }
    SDL_FreeSurface(library.Rasterize("backgrounds/beach", *source, 1080, 1920));
    for (auto _ : state)
        SDL_FreeSurface(library.Rasterize("backgrounds/beach", *source, 1080, 1920));
    if (library.Rasterizations() > 1)
        state.SkipWithError("the disk cache was not used");
}
BENCHMARK(LoadCachedBackground)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
