/*
 * Hands a link to SDL through a null-terminated copy, since a string_view need not end in one.
 */
#include "platform/sdl/sdl_link_opener.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"

namespace qb {

void SdlLinkOpener::Open(std::string_view url) {
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0)
        Log::Warning(std::string("Could not open a link: ") + SDL_GetError());
}

}  // namespace qb
