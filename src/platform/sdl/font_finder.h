#pragma once
// Finding the game's font on the system at run time.
//
// The game's look wants a rounded, friendly face: Comfortaa (Debian: fonts-comfortaa). When it
// is missing, DejaVu Sans (fonts-dejavu-core) stands in, and then whatever fontconfig offers
// for a sans-serif face. Candidates are listed best first; the text renderer opens the first
// that works. Only files that exist are listed, so an empty list means no font at all.

#include <string>
#include <vector>

namespace qb {

struct FontFiles {
    std::vector<std::string> regular;
    std::vector<std::string> bold;  // when empty or none opens, bold text uses the regular face
};

// Looks in Debian's font folders and asks `fc-match` when it is installed; once per process.
FontFiles FindSystemFonts();

}  // namespace qb
