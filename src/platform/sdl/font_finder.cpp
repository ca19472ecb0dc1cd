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

FontFiles SearchSystemFonts() {
    FontFiles fonts;
    AddIfFile(fonts.regular, "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf");
    AddIfFile(fonts.bold, "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf");
    AddFcMatch(fonts.regular, "Comfortaa:style=Regular", "omfortaa");
    AddFcMatch(fonts.bold, "Comfortaa:style=Bold", "omfortaa");
    AddIfFile(fonts.regular, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    AddIfFile(fonts.bold, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    AddFcMatch(fonts.regular, "DejaVu Sans", "DejaVu");
    AddFcMatch(fonts.bold, "DejaVu Sans:bold", "DejaVu");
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
