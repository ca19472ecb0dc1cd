#pragma once
// SdlLinkOpener: LinkOpener (platform/services/link_opener.h) through SDL_OpenURL, which hands
// the link to the desktop's default browser or mail client. A link nothing can open is logged
// (without the link itself, which may carry ids) and otherwise ignored. Main thread.

#include "platform/services/link_opener.h"

namespace qb {

class SdlLinkOpener final : public LinkOpener {
public:
    void Open(std::string_view url) override;
};

}  // namespace qb
