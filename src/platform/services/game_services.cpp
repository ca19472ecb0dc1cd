/*
 * Turns a sign-in outcome into the fixed text of its enumerator; the strings are literals, so
 * callers may keep the pointer.
 */
#include "platform/services/game_services.h"

namespace qb {

const char* SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::UiSignInRequired:
            return "UiSignInRequired";
        case SignInStatus::DeveloperError:
            return "DeveloperError";
        case SignInStatus::NetworkError:
            return "NetworkError";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::Canceled:
            return "Canceled";
        case SignInStatus::AlreadyInProgress:
            return "AlreadyInProgress";
        case SignInStatus::Failed:
            return "Failed";
        case SignInStatus::NotAuthenticated:
            return "NotAuthenticated";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new status lacks its text.
    return "Unknown";
}

}  // namespace qb
