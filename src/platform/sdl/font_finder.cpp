#include "platform/sdl/font_finder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace qb {
namespace {

bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The file fontconfig picks for a pattern, or "" when fc-match is missing or finds nothing.
std::string FcMatch(const char* pattern) {
    if (!IsFile("/usr/bin/fc-match"))
        return {};
    const std::string command = std::string("/usr/bin/fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {};
    std::string out;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr)
        out += buffer.data();
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

void AddIfFile(std::vector<std::string>& list, const std::string& path) {
    if (IsFile(path) && std::find(list.begin(), list.end(), path) == list.end())
        list.push_back(path);
}

// fc-match always answers with something; keep its answer for a family only when it is that
// family, so the order of preference stays ours.
void AddFcMatch(std::vector<std::string>& list, const char* pattern, const char* mustContain) {
    const std::string file = FcMatch(pattern);
    if (mustContain == nullptr || file.find(mustContain) != std::string::npos)
        AddIfFile(list, file);
}

// Each fc-match costs about 10 ms (a process reading fontconfig's configuration), so it is
// asked only for a family whose file is not where Debian's package puts it.
void AddFamily(std::vector<std::string>& list, const std::string& path, const char* pattern,
               const char* mustContain) {
    if (IsFile(path)) {
        AddIfFile(list, path);
        return;
    }
    AddFcMatch(list, pattern, mustContain);
}

FontFiles SearchSystemFonts() {
    FontFiles fonts;
    AddFamily(fonts.regular, "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
              "Comfortaa:style=Regular", "omfortaa");
    AddFamily(fonts.bold, "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "Comfortaa:style=Bold",
              "omfortaa");
    AddFamily(fonts.regular, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans", "DejaVu");
    AddFamily(fonts.bold, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "DejaVu Sans:bold",
              "DejaVu");
    // The last resort, needed only when neither family is installed.
    if (fonts.regular.empty())
        AddFcMatch(fonts.regular, "sans-serif", nullptr);
    return fonts;
}

}  // namespace

FontFiles FindSystemFonts() {
    // Fonts do not come and go while the game runs: look once.
    static const FontFiles found = SearchSystemFonts();
    return found;
}

}  // namespace qb
