#pragma once
// LinkOpener: hands a link (store page, web page, "mailto:" link) to the system.
//
// Contract: Open() passes the text on as it is, without checking or escaping it (the caller
// builds and escapes the link). What happens when nothing can open it is the system's matter:
// no result comes back and no event is raised. Main thread.

#include <string_view>

namespace qb {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    virtual void Open(std::string_view url) = 0;
};

}  // namespace qb
