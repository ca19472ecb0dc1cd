#pragma once
// Shared helpers for the SDL backend tests: a temporary resource directory, an offscreen
// 1080 x 1920 device on it (one canvas unit per pixel), and colour checks with tolerance.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/sdl/sdl_render_device.h"

namespace qb::test {

inline std::string Describe(Color c) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f, %.2f)", c.r, c.g, c.b, c.a);
    return text;
}

inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 0.06f) {
    const bool near =
        std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour " << Describe(actual) << ", expected " << Describe(expected);
}

// A directory under the system's temporary folder, removed with the fixture.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qb_sdl_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    void Write(const std::string& relative, const std::string& contents) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }

private:
    std::filesystem::path path_;
};

// An SVG of w x h user units: `body` drawn on it.
inline std::string Svg(int w, int h, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">" +
           body + "</svg>";
}

class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        device_ = MakeDevice(1080, 1920);
        ASSERT_NE(device_, nullptr);
    }
    void TearDown() override {
        device_.reset();
        Log::SetEcho(true);
    }

    std::unique_ptr<SdlRenderDevice> MakeDevice(int w, int h, SdlRenderDevice::Options options = {}) {
        if (!options.resolver)
            options.resolver = DirectoryResolver({resources_.path().string()});
        std::string error;
        auto device = SdlRenderDevice::Offscreen(w, h, std::move(options), &error);
        EXPECT_TRUE(error.empty()) << error;
        return device;
    }

    // The frame as it is now.
    PixelImage Pixels(SdlRenderDevice& device) {
        PixelImage image;
        std::string error;
        EXPECT_TRUE(device.ReadPixels(image, &error)) << error;
        return image;
    }
    PixelImage Pixels() { return Pixels(*device_); }

    // The colour at a canvas point (y up) of a frame read from `device`.
    static Color At(const PixelImage& image, const SdlRenderDevice& device, Vec2 canvas) {
        const Vec2 p = device.letterbox().ToTarget(canvas);
        return image.At(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }
    Color At(const PixelImage& image, Vec2 canvas) const { return At(image, *device_, canvas); }

    TempDir resources_;
    std::unique_ptr<SdlRenderDevice> device_;
};

constexpr Color kBackground = Color::Hex(0x204060);
constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kGreen = Color::Hex(0x00ff00);
constexpr Color kBlue = Color::Hex(0x0000ff);

}  // namespace qb::test
