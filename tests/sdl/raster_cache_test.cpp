// Rasterized sprites kept on disk between runs: read back instead of rasterized, never used
// once the SVG changed, and damaged files fall back to rasterizing. Also the SVG's own size,
// read from its <svg> element without rasterizing.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/sdl/raster_cache.h"
#include "platform/sdl/sprite_library.h"
#include "platform/sdl/texture_cache.h"
#include "sdl_fixture.h"

namespace qb::test {
namespace {

// Follows sprites from SVG text to pixels and to their entries on disk. In the cache tests each
// SpriteLibrary stands for one run of the game; the runs share a cache directory, and the
// rasterization count tells a picture read back from one drawn anew, which the pixels alone
// cannot. The size tests feed small SVG openings to the parser. The last test compares a sprite
// rasterized by the library with the same SVG rendered in one piece by SDL_image.
const std::string kRedSquare = Svg(100, 100, "<rect width='100' height='100' fill='#ff0000'/>");
// As long as the red SVG and with the same dimensions, so only the content tells the two apart.
const std::string kGreenSquare = Svg(100, 100, "<rect width='100' height='100' fill='#00ff00'/>");

// The pitch is in bytes and the index in pixels, hence the division by 4; the surface must have
// 32-bit pixels. For 64 x 64 with a pitch of 256 the index is 32 * 64 + 32 = 2080.
uint32_t CentrePixel(const SDL_Surface* surface) {
    return static_cast<const uint32_t*>(
        surface->pixels)[(surface->h / 2) * (surface->pitch / 4) + surface->w / 2];
}

// Resources and cache live in separate temporary directories, so a test can change the SVG and
// leave its old entry in place, or damage the entry and leave the SVG alone.
class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        resources_.Write("art/test/square.svg", kRedSquare);
    }
    void TearDown() override { Log::SetEcho(true); }

    // A library as a new run of the game makes it: the resources and the cache directory.
    SpriteLibrary NewRun() const {
        return SpriteLibrary(DirectoryResolver({resources_.path().string()}), cache_.path());
    }
    // Rasterizes (or reads back) the square at 64 x 64; its centre pixel, 0 on failure.
    static uint32_t Draw(SpriteLibrary& library) {
        // The squares are opaque, so a drawn pixel is never 0 and failure cannot pass for a
        // colour.
        const SpriteSource* source = library.Find("test/square");
        if (source == nullptr)
            return 0;
        SDL_Surface* surface = library.Rasterize("test/square", *source, 64, 64);
        if (surface == nullptr)
            return 0;
        // The centre pixel is compared as an ARGB number, so another channel order would give a
        // misleading colour.
        EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
        const uint32_t centre = CentrePixel(surface);
        // The surface belongs to the caller of Rasterize, so the pixel is read first and the
        // surface freed here.
        SDL_FreeSurface(surface);
        return centre;
    }
    std::filesystem::path EntryPath() const {
        // The path is made from the name and size alone and must match what Draw asks for. A
        // changed SVG therefore maps to the same file, and a stale entry has to be recognised by
        // other means than its path.
        return RasterCache(cache_.path()).PathOf("test/square", 64, 64);
    }

    TempDir resources_;
    TempDir cache_;
};

TEST_F(RasterCacheTest, ASecondRunReadsBackInsteadOfRasterizing) {
    SpriteLibrary first = NewRun();
    EXPECT_EQ(Draw(first), 0xffff0000u);
    EXPECT_EQ(first.Rasterizations(), 1);
    EXPECT_TRUE(std::filesystem::exists(EntryPath()));

    // A new library has its own count, so 0 here means that the picture came from the file the
    // first one left.
    SpriteLibrary second = NewRun();
    EXPECT_EQ(Draw(second), 0xffff0000u);
    EXPECT_EQ(second.Rasterizations(), 0);
}

TEST_F(RasterCacheTest, AChangedSvgIsNeverDrawnFromItsOldEntry) {
    SpriteLibrary first = NewRun();
    EXPECT_EQ(Draw(first), 0xffff0000u);
    resources_.Write("art/test/square.svg", kGreenSquare);

    SpriteLibrary second = NewRun();
    EXPECT_EQ(Draw(second), 0xff00ff00u);
    // One rasterization shows that the red entry was turned down, not merely overwritten later.
    EXPECT_EQ(second.Rasterizations(), 1);
    // The entry now holds the new picture.
    SpriteLibrary third = NewRun();
    EXPECT_EQ(Draw(third), 0xff00ff00u);
    EXPECT_EQ(third.Rasterizations(), 0);
}

TEST_F(RasterCacheTest, DamagedEntriesAreRasterizedAgainAndReplaced) {
    struct Damage {
        const char* name;
        std::function<void(std::string&)> apply;
    };
    // The fixed offsets, such as 12 for the size and 40 for the name, follow the layout of an
    // entry and must move with it. XOR with a nonzero value changes the byte whatever it held, so
    // those cases cannot turn into no damage at all.
    const Damage damages[] = {
        {"empty", [](std::string& bytes) { bytes.clear(); }},
        {"truncated header", [](std::string& bytes) { bytes.resize(20); }},
        {"truncated pixels", [](std::string& bytes) { bytes.resize(bytes.size() - 7); }},
        {"one pixel changed", [](std::string& bytes) { bytes[bytes.size() - 100] ^= 0x55; }},
        {"bytes after the pixels", [](std::string& bytes) { bytes += "extra"; }},
        {"another magic", [](std::string& bytes) { bytes[0] = 'X'; }},
        {"a huge size", [](std::string& bytes) { bytes[12] = bytes[13] = bytes[14] = bytes[15] = '\xff'; }},
        {"a name that is not this sprite's", [](std::string& bytes) { bytes[40] ^= 1; }},
        {"garbage", [](std::string& bytes) { bytes.assign(5000, '\x7f'); }},
    };
    SpriteLibrary first = NewRun();
    ASSERT_EQ(Draw(first), 0xffff0000u);
    // The intact bytes are read once, before any damage, and each case edits its own copy, so
    // damage does not add up from case to case.
    std::string good;
    {
        std::ifstream in(EntryPath(), std::ios::binary);
        good.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    for (const Damage& damage : damages) {
        std::string bytes = good;
        damage.apply(bytes);
        // The temporary stream is closed at the end of this statement, so the damaged file is
        // complete before the next library looks at it.
        std::ofstream(EntryPath(), std::ios::binary | std::ios::trunc) << bytes;

        // The first run must notice the damage and draw again, giving a count of 1; the second
        // must find a good entry in its place, giving 0.
        SpriteLibrary run = NewRun();
        EXPECT_EQ(Draw(run), 0xffff0000u) << damage.name;
        EXPECT_EQ(run.Rasterizations(), 1) << damage.name;
        SpriteLibrary next = NewRun();
        EXPECT_EQ(Draw(next), 0xffff0000u) << damage.name;
        EXPECT_EQ(next.Rasterizations(), 0) << damage.name << ": the entry was written again";
    }
}

TEST_F(RasterCacheTest, WithoutAUsableDirectoryEverySpriteIsRasterized) {
    // A plain file stands where the directory should be, so no entry can be created below it.
    resources_.Write("not-a-directory", "file");
    SpriteLibrary library(DirectoryResolver({resources_.path().string()}),
                          resources_.path() / "not-a-directory");
    EXPECT_EQ(Draw(library), 0xffff0000u);
    EXPECT_EQ(Draw(library), 0xffff0000u);
    // Two draws by one library count twice: without the disk, Rasterize does not remember earlier
    // results.
    EXPECT_EQ(library.Rasterizations(), 2);
}

TEST_F(RasterCacheTest, OpeningTrimsTheDirectoryToItsBudget) {
    SpriteLibrary first = NewRun();
    ASSERT_EQ(Draw(first), 0xffff0000u);
    const uintmax_t entryBytes = std::filesystem::file_size(EntryPath());
    // Two older entries of other sprites.
    for (const char* name : {"a-1x1.qbr", "b-1x1.qbr"}) {
        // The copies are exactly as large as the real entry, so the directory holds three times
        // entryBytes.
        const std::filesystem::path old = cache_.path() / name;
        std::filesystem::copy_file(EntryPath(), old);
        // The age is set explicitly, since files written moments apart might not differ clearly in
        // time. Both copies are equally old, and both must go, so their order does not matter.
        std::filesystem::last_write_time(
            old, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    }
    // Opening the cache does the trimming. Three entries exceed a budget of two; removing one
    // would just meet it, but both old ones are expected to go, so trimming continues below the
    // budget.
    RasterCache trimmed(cache_.path(), entryBytes * 2);
    EXPECT_TRUE(std::filesystem::exists(EntryPath())) << "the newest stays";
    EXPECT_FALSE(std::filesystem::exists(cache_.path() / "a-1x1.qbr"));
    EXPECT_FALSE(std::filesystem::exists(cache_.path() / "b-1x1.qbr"));
}

TEST(SvgDeclaredSizeTest, ReadsWidthAndHeightElseTheViewBox) {
    struct Case {
        const char* svg;
        std::optional<Vec2> size;
    };
    // Width and height win over the viewBox, so the first case is 256 x 128 and not 10 x 10. From
    // a viewBox the third and fourth numbers count, so '-5,-5, 30,20' gives 30 x 20. A percentage
    // or millimetres yields no size, even with a usable viewBox beside it.
    const Case cases[] = {
        {"<svg xmlns='http://www.w3.org/2000/svg' width='256' height='128' viewBox='0 0 10 10'>",
         Vec2{256, 128}},
        {"<?xml version='1.0'?>\n<svg\n width=\"12.5px\"\n height=\"40\">", Vec2{12.5f, 40}},
        {"<svg viewBox='0 0 1080 1920'>", Vec2{1080, 1920}},
        {"<svg viewBox='-5,-5, 30,20'>", Vec2{30, 20}},
        {"<svg stroke-width='3' viewBox='0 0 8 4'>", Vec2{8, 4}},  // not the width
        {"<svg width='100%' height='100%' viewBox='0 0 8 4'>", std::nullopt},
        {"<svg width='10mm' height='10mm'>", std::nullopt},
        {"<svg width='10'>", std::nullopt},
        {"<svg>", std::nullopt},
        {"<svg viewBox='0 0 0 4'>", std::nullopt},
        {"no svg here", std::nullopt},
        {"<svg width='3' height='4'", std::nullopt},  // never closed
    };
    for (const Case& c : cases) {
        const std::optional<Vec2> size = SvgDeclaredSize(c.svg);
        // Stops here if only one side has a size, so both may be dereferenced below.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.svg;
        if (size) {
            EXPECT_EQ(*size, *c.size) << c.svg;
        }
    }
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

// Large sprites are rasterized in bands on several threads; the bands must meet exactly.
TEST(SpriteLibraryTest, LargeSpritesRasterizedInBandsMatchOnePiece) {
    TempDir resources;
    // Shapes and a gradient across every band boundary, and a viewBox that does not start at 0.
    resources.Write(
        "art/test/big.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='200' viewBox='-50 20 200 400'>"
        "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#f00'/>"
        "<stop offset='1' stop-color='#00f'/></linearGradient></defs>"
        "<rect x='-50' y='20' width='200' height='400' fill='url(#g)'/>"
        "<circle cx='50' cy='220' r='90' fill='#0f0' fill-opacity='0.5' stroke='#000' stroke-width='7'/>"
        "<path d='M-40 30 L140 410' stroke='#fff' stroke-width='3'/></svg>");
    const std::string shipped = std::string(QB_SOURCE_DATA_DIR) + "/art/backgrounds/beach.svg";
    struct Case {
        std::string sprite;
        std::vector<std::string> directories;
        int width;
    };
    // The viewBox of the first sprite is 200 x 400, so at 700 wide it comes out 1400 high.
    const Case cases[] = {{"test/big", {resources.path().string()}, 700},
                          {"backgrounds/beach", {QB_SOURCE_DATA_DIR}, 1080}};
    for (const Case& c : cases) {
        // No cache directory is passed, unlike in NewRun, so the picture is not taken from an
        // earlier run.
        SpriteLibrary library(DirectoryResolver(c.directories));
        const SpriteSource* source = library.Find(c.sprite);
        ASSERT_NE(source, nullptr) << c.sprite;
        // The requested height is only 1, yet the result must be as tall as the one-piece picture:
        // the width decides and the proportions are kept.
        SDL_Surface* banded = library.Rasterize(c.sprite, *source, c.width, 1);
        // The stream reads the sprite's bytes in place without copying them, so source must stay
        // valid until it is closed.
        SDL_RWops* rw = SDL_RWFromConstMem(source->bytes.data(), static_cast<int>(source->bytes.size()));
        // A height of 0 lets SDL_image derive it from the width and the SVG's proportions.
        SDL_Surface* whole = ToArgb8888(IMG_LoadSizedSVG_RW(rw, c.width, 0));
        SDL_RWclose(rw);
        ASSERT_NE(banded, nullptr) << c.sprite;
        ASSERT_NE(whole, nullptr) << c.sprite;
        ASSERT_EQ(banded->w, whole->w) << c.sprite;
        ASSERT_EQ(banded->h, whole->h) << c.sprite;
        // Below the first band, edge coverage may round a few levels apart (the shapes sit
        // at other floating-point coordinates); nothing else may differ.
        int largest = 0;
        size_t differing = 0;
        // Each surface is stepped by its own pitch, since the two may pad their rows differently.
        for (int y = 0; y < whole->h; ++y) {
            const auto* a =
                reinterpret_cast<const uint8_t*>(banded->pixels) + static_cast<ptrdiff_t>(y) * banded->pitch;
            const auto* b =
                reinterpret_cast<const uint8_t*>(whole->pixels) + static_cast<ptrdiff_t>(y) * whole->pitch;
            for (int i = 0; i < whole->w * 4; ++i) {
                largest = std::max(largest, std::abs(a[i] - b[i]));
                // Differences of 1 or 2 levels are not counted, only limited by the maximum.
                differing += std::abs(a[i] - b[i]) > 2 ? 1 : 0;
            }
        }
        EXPECT_LE(largest, 32) << c.sprite;
        // At most one byte in 500 may be further off: for 700 x 1400 that is 3920000 / 500 = 7840.
        // A visible seam or a shifted band would touch far more or break the limit of 32.
        EXPECT_LT(differing, static_cast<size_t>(whole->w) * whole->h * 4 / 500) << c.sprite;
        SDL_FreeSurface(banded);
        SDL_FreeSurface(whole);
    }
}

}  // namespace
}  // namespace qb::test
