#pragma once
// Escaping a text for a link (the feedback mail's subject and body).
//
// Form-style escaping with every "+" then written as "%20": letters, digits and "-", "_",
// ".", "~" stay as they are; a space becomes "%20"; every other byte (UTF-8 included) becomes
// "%" and two upper-case hex digits ("[" is "%5B"). A "+" in the text is itself escaped to
// "%2B", so no "+" is left in the result and no plus sign reads as a space.

#include <string>
#include <string_view>

namespace qb {

std::string EscapeForLink(std::string_view text);

}  // namespace qb
