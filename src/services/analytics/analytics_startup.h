#pragma once
// The analytics services' start-up components and the screen-view reporter. Each acts once
// per time it is made and keeps no state; the scenes say where they live.
//
// AnalyticsStarter, when it starts: starts the second analytics service with crash reporting
//   on, its own logging on, verbose log level and the API key of the settings file
//   ("secondaryAnalyticsApiKey"; empty when there is none). The key is never logged.
// CrashReportingInit, when it starts: asks the analytics service to check and fix its
//   dependencies; on completion, Available makes the service's default app instance, any
//   other status writes one error line naming the status.
// AppActivationManager, when it is made: reports the app's activation to the app-events
//   service if it is already initialized (one line), else initializes it; on init complete it
//   reports activation if the service now says initialized, else writes one failure line.
//   While the service covers the game the game's clock stands still (time scale 0), and runs
//   again (time scale 1) when the game is shown.
// ScreenViewLogger, when it starts: reports (screenName, screenClass) as the current screen.

#include <string>
#include <utility>

#include "platform/core/component.h"

namespace qb {

class Engine;

class AnalyticsStarter : public Component {
protected:
    void Start() override;
};

class CrashReportingInit : public Component {
protected:
    void Start() override;
};

class AppActivationManager : public Component {
protected:
    void OnCreate() override;
};

class ScreenViewLogger : public Component {
public:
    ScreenViewLogger(std::string screenName, std::string screenClass)
        : ScreenName(std::move(screenName)), ScreenClass(std::move(screenClass)) {}

    std::string ScreenName;
    std::string ScreenClass;

protected:
    void Start() override;
};

// One object reporting the scene as the current screen when the scene starts.
void AddScreenViewLogger(Engine& engine, std::string screenName, std::string screenClass);

// The run's analytics start: the second service, crash reporting and app activation, on one
// object of the first screen.
void AddAnalyticsStartup(Engine& engine);

}  // namespace qb
