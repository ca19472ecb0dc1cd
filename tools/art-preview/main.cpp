// art-preview: rasterizes SVG files through SDL2_image, exactly as the game does, and writes PNGs.
//
//   qb_art_preview [--size N] [--width W --height H] --out DIR file.svg...
//
// Each input is loaded with IMG_LoadSizedSVG_RW at the requested size (256 x 256 by default) and saved
// as DIR/<stem>.png. A file that fails to load, or that renders completely transparent, is reported
// and makes the program exit with 1, so a broken picture cannot slip through unnoticed.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace qb {
namespace {

struct Options {
    int width = 256;
    int height = 256;
    std::string outDir = ".";
    std::vector<std::string> files;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--size" && hasValue) {
            options.width = options.height = std::atoi(argv[++i]);
        } else if (arg == "--width" && hasValue) {
            options.width = std::atoi(argv[++i]);
        } else if (arg == "--height" && hasValue) {
            options.height = std::atoi(argv[++i]);
        } else if (arg == "--out" && hasValue) {
            options.outDir = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return false;
        } else {
            options.files.push_back(arg);
        }
    }
    return !options.files.empty() && options.width > 0 && options.height > 0;
}

std::string Stem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Share of pixels with any coverage; 0 means the rasterizer drew nothing.
double CoveredShare(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        return 0.0;
    }
    long covered = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            covered += row[x * 4 + 3] != 0 ? 1 : 0;
        }
    }
    const double share = static_cast<double>(covered) / (static_cast<double>(rgba->w) * rgba->h);
    SDL_FreeSurface(rgba);
    return share;
}

bool RenderOne(const Options& options, const std::string& file) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (source == nullptr) {
        std::fprintf(stderr, "%s: cannot open: %s\n", file.c_str(), SDL_GetError());
        return false;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, options.width, options.height);
    SDL_RWclose(source);
    if (surface == nullptr) {
        std::fprintf(stderr, "%s: not rendered: %s\n", file.c_str(), IMG_GetError());
        return false;
    }
    const double share = CoveredShare(surface);
    const std::string out = options.outDir + "/" + Stem(file) + ".png";
    const bool saved = IMG_SavePNG(surface, out.c_str()) == 0;
    std::printf("%s -> %s (%dx%d, %.0f%% covered)\n", file.c_str(), out.c_str(), surface->w, surface->h,
                share * 100.0);
    SDL_FreeSurface(surface);
    if (!saved) {
        std::fprintf(stderr, "%s: cannot save: %s\n", out.c_str(), IMG_GetError());
        return false;
    }
    if (share == 0.0) {
        std::fprintf(stderr, "%s: rendered fully transparent\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace
}  // namespace qb

int main(int argc, char** argv) {
    qb::Options options;
    if (!qb::ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: qb_art_preview [--size N] [--width W --height H] --out DIR file.svg...\n");
        return 2;
    }
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "IMG_Init: %s\n", IMG_GetError());
    }
    int failures = 0;
    for (const std::string& file : options.files) {
        failures += qb::RenderOne(options, file) ? 0 : 1;
    }
    IMG_Quit();
    return failures == 0 ? 0 : 1;
}
