#pragma once
// CrashReporting: start-up of the analytics service's crash reporting.
//
// The service first checks (and where it can, fixes) the libraries it depends on; that check
// completes later. Only when it reports Available does the game create the service's default
// app instance, which switches crash reporting on. Otherwise the game logs the status and goes
// on without crash reports.
//
// Contract:
//  - CheckAndFixDependencies() returns at once; the completion runs exactly once, later, as a
//    main-thread message through the ServiceEventQueue (never inside the call), with the
//    status. The completion must touch no game state beyond the log and this service.
//  - CreateDefaultApp() is called only after an Available status, at most once.

#include <functional>

namespace qb {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// "Available", "UnavailableMissing", ...
const char* DependencyStatusName(DependencyStatus status);

class CrashReporting {
public:
    virtual ~CrashReporting() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus status)> done) = 0;
    virtual void CreateDefaultApp() = 0;
};

}  // namespace qb
