// render_sample OUT.png [WIDTH HEIGHT]: draws a sample frame with the shipped art (background,
// board, monsters, a timer, labels) on an offscreen target of that size (1080 x 1920 by
// default) and saves it. For looking at the renderer's output by eye; not a test.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/log.h"
#include "platform/sdl/sdl_render_device.h"

// One frame is drawn back to front between BeginFrame and EndFrame, and SavePng then writes it
// out. The exit code is 2 without an output path, 1 when the device or the file cannot be made,
// and 0 otherwise.
int main(int argc, char** argv) {
    using namespace qb;
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_sample OUT.png [WIDTH HEIGHT]\n");
        return 2;
    }
    // The size counts only when both numbers are given: with a width alone argc is 3 and both
    // defaults apply.
    const int width = argc >= 4 ? std::atoi(argv[2]) : 1080;
    const int height = argc >= 4 ? std::atoi(argv[3]) : 1920;
    auto device =
        SdlRenderDevice::Offscreen(width, height, {.resolver = DirectoryResolver({QB_SOURCE_DATA_DIR})});
    if (!device)
        return 1;

    device->BeginFrame(Color::Hex(0x87ceeb));
    // Rectangles are centre and size in canvas units, y up, so the same numbers serve every target
    // size.
    device->DrawSprite("backgrounds/beach", {{540, 960}, {1080, 1920}}, Color::White(), {});
    device->DrawRoundedRect({{540, 860}, {960, 960}}, 48, Color::Hex(0xfff4dc, 0.92f), 10,
                            Color::Hex(0xc98a4b));
    const char* monsters[] = {"2", "4", "8", "16", "32", "64", "128", "256", "512", "1024", "2048", "4096"};
    for (int i = 0; i < 12; ++i) {
        const float x = 240 + static_cast<float>(i % 3) * 300;
        // The integer division comes before the cast and keeps the rows whole: i = 4 gives x 540
        // and y 980, the middle of the second row from the top.
        const float y = 1200 - static_cast<float>(i / 3) * 220;
        device->DrawSprite(std::string("monsters/default/monster_") + monsters[i],
                           {{x, y}, {200, 200}, i == 4 ? 15.0f : 0}, Color::White(), {});
    }
    device->DrawSprite("ui/time_bar_frame", {{540, 1560}, {800, 70}}, Color::White(), {});
    // The fill is 10 units smaller than its frame on each side; at 0.6, 468 of its 780 units show.
    device->DrawSprite("ui/time_bar_fill", {{540, 1560}, {780, 50}}, Color::White(),
                       {FillMethod::Horizontal, 0.6f});
    device->DrawSprite("ui/coin", {{150, 1780}, {110, 110}}, Color::White(), {FillMethod::Radial360, 0.7f});
    device->DrawSprite("no/such_sprite", {{930, 1780}, {110, 110}}, Color::White(), {});

    TextStyle title;
    title.size = 110;
    title.bold = true;
    title.outline = Color::Hex(0x5a2d82);
    title.outlineWidth = 8;
    device->DrawText("Quibblox", {{540, 1780}, {700, 140}}, title, Color::White());
    TextStyle body;
    body.size = 44;
    body.wrap = true;
    body.align = TextAlign::TopLeft;
    device->DrawText("Merge two monsters of the same value to make the next one. Reach 2048!",
                     {{540, 250}, {900, 160}}, body, Color::Hex(0x3b2a4a));
    TextStyle score;
    score.size = 64;
    score.align = TextAlign::Right;
    // Right alignment ends the text at the box's right edge, x 540 + 880 / 2 = 980.
    device->DrawText("12 480", {{540, 1680}, {880, 80}}, score, Color::Hex(0xffffff));
    device->EndFrame();

    std::string error;
    if (!device->SavePng(argv[1], &error)) {
        Log::Error(error);
        return 1;
    }
    return 0;
}
