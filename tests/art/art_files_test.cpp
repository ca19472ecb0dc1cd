// Every picture under data/art: written in the SVG subset SDL2_image's rasterizer draws, and
// drawn by it into something visible. A construct it silently skips (text, clip paths, CSS,
// bare-fraction gradient coordinates) would ship as a picture that looks right in a browser
// and wrong in the game, so each is caught here by name.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/sprite_library.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

const fs::path kArt = fs::path(QB_SOURCE_DATA_DIR) / "art";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> AllSvgs() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kArt))
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Relative(const fs::path& path) {
    return fs::relative(path, kArt).string();
}

// What the rasterizer skips or misreads, and how it shows in the text.
struct Unsupported {
    const char* needle;
    const char* why;
};
constexpr Unsupported kUnsupported[] = {
    {"<text", "text is not drawn"},
    {"<use", "use is not followed"},
    {"<symbol", "symbols are not drawn"},
    {"<clipPath", "clip paths are ignored"},
    {"<mask", "masks are ignored"},
    {"<filter", "filters are ignored"},
    {"filter=", "filters are ignored"},
    {"<style", "style sheets are ignored"},
    {"class=", "CSS classes are ignored"},
    {"<image", "embedded images are not drawn"},
    {"<pattern", "patterns are not drawn"},
    {"rgba(", "rgba() colours are not read"},
    {"evenodd", "even-odd fills are not kept"},
};

// Gradient coordinates in bounding-box units must be percentages: a bare 0.4 reads as 0.4 px.
std::vector<std::string> BareGradientCoordinates(const std::string& svg) {
    static const std::regex tag(R"(<(linear|radial)Gradient\b[^>]*>)");
    static const std::regex coordinate(R"(\s(x1|y1|x2|y2|cx|cy|fx|fy|r)="([^"]*)\")");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::string text = it->str();
        if (text.find("userSpaceOnUse") != std::string::npos)
            continue;
        for (auto c = std::sregex_iterator(text.begin(), text.end(), coordinate); c != std::sregex_iterator();
             ++c) {
            const std::string value = (*c)[2].str();
            if (value != "0" && (value.empty() || value.back() != '%'))
                found.push_back((*c)[1].str() + "=\"" + value + "\"");
        }
    }
    return found;
}

// url(#id) references with no gradient of that id declared before them.
std::vector<std::string> DanglingReferences(const std::string& svg) {
    static const std::regex reference(R"(url\(#([^)]+)\))");
    std::vector<std::string> dangling;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), reference); it != std::sregex_iterator();
         ++it) {
        const std::string id = (*it)[1].str();
        const size_t declared = svg.find("id=\"" + id + "\"");
        if (declared == std::string::npos || declared > static_cast<size_t>(it->position()))
            dangling.push_back(id);
    }
    return dangling;
}

// Share of pixels with any coverage once rasterized at `width`, or -1 when it does not load.
double CoveredShare(const std::string& svg, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* raw = rw == nullptr ? nullptr : IMG_LoadSizedSVG_RW(rw, width, 0);
    if (rw != nullptr)
        SDL_RWclose(rw);
    if (raw == nullptr)
        return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (rgba == nullptr || rgba->w <= 0 || rgba->h <= 0) {
        SDL_FreeSurface(rgba);
        return -1;
    }
    long covered = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            covered += row[x * 4 + 3] != 0 ? 1 : 0;
    }
    const double share = static_cast<double>(covered) / (static_cast<double>(rgba->w) * rgba->h);
    SDL_FreeSurface(rgba);
    return share;
}

TEST(ArtFiles, EverySvgUsesOnlyWhatTheRasterizerDraws) {
    const std::vector<fs::path> files = AllSvgs();
    ASSERT_FALSE(files.empty()) << "no SVG under " << kArt;
    for (const fs::path& file : files) {
        const std::string svg = ReadFile(file);
        SCOPED_TRACE(Relative(file));
        EXPECT_TRUE(SvgDeclaredSize(svg).has_value()) << "the root has no plain width and height";
        EXPECT_NE(svg.find("viewBox=\""), std::string::npos) << "the root has no viewBox";
        for (const Unsupported& u : kUnsupported)
            EXPECT_EQ(svg.find(u.needle), std::string::npos) << u.needle << ": " << u.why;
        for (const std::string& bare : BareGradientCoordinates(svg))
            ADD_FAILURE() << "gradient coordinate " << bare << " is not a percentage";
        for (const std::string& id : DanglingReferences(svg))
            ADD_FAILURE() << "url(#" << id << ") is used before (or without) its gradient";
    }
}

TEST(ArtFiles, EverySvgRasterizesToAVisiblePicture) {
    for (const fs::path& file : AllSvgs()) {
        SCOPED_TRACE(Relative(file));
        const double share = CoveredShare(ReadFile(file), 64);
        EXPECT_GE(share, 0.0) << "does not load: " << IMG_GetError();
        EXPECT_NE(share, 0.0) << "rasterizes fully transparent";
    }
}

TEST(ArtFiles, EveryMonsterSetHasSixteenMonstersABrickAndItsBadges) {
    // One folder per monster theme, named by its key's prefix ("dark_castle_theme_monsters"). The goal
    // badges and trash discs of the default set sit directly in goals/ and trash/, the others' in a
    // folder of the set's name; the "any monster" goal badge serves them all.
    for (const std::string set : {"default", "beach", "desert", "volcano", "chinese", "dark_castle"}) {
        const fs::path sub = set == "default" ? fs::path() : fs::path(set);
        std::vector<fs::path> expected = {kArt / "monsters" / set / "brick.svg"};
        for (int value = 2; value <= 65536; value *= 2) {
            const std::string v = std::to_string(value);
            expected.push_back(kArt / "monsters" / set / ("monster_" + v + ".svg"));
            expected.push_back(kArt / "goals" / sub / ("goal_" + v + ".svg"));
            expected.push_back(kArt / "trash" / sub / ("round_" + v + ".svg"));
        }
        for (const fs::path& file : expected)
            EXPECT_TRUE(fs::exists(file)) << set << " has no " << Relative(file);
    }
    EXPECT_TRUE(fs::exists(kArt / "goals" / "goal_special.svg"));
}

}  // namespace
}  // namespace qb
