/*
 * Starts the analytics, crash-reporting and app-activation services from components on one object,
 * and reports screen views from another. The components work alone and share no state with each
 * other. Crash reporting and activation finish in callbacks, which fetch their service again
 * through a reference to the engine.
 */
#include "services/analytics/analytics_startup.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/local/service_settings.h"
#include "platform/services/services.h"

namespace qb {
namespace {

void ReportActivation(AppEvents& events) {
    events.ActivateApp();
    Log::Info("The app-events service is initialized");
}

}  // namespace

void AnalyticsStarter::Start() {
    const ServiceSettings* settings = engine().Get<ServiceSettings>();
    SecondaryAnalyticsSettings start;
    // Without settings the service is started with an empty key.
    start.apiKey = settings != nullptr ? settings->secondaryAnalyticsApiKey : std::string();
    start.crashReporting = true;
    start.logging = true;
    start.logLevel = SecondaryAnalyticsSettings::LogLevel::Verbose;
    Services::GetSecondaryAnalytics().Start(start);
}

void CrashReportingInit::Start() {
    // The completion may outlive this component and the scene: it reaches only the service
    // and the log, both found again when it runs.
    Engine* engine = &this->engine();
    Services::Get<CrashReporting>(engine).CheckAndFixDependencies(
        [engine = Ref<Engine>(engine)](DependencyStatus status) {
            // The default app is created only once the dependencies are reported available; any
            // other status is logged and nothing is created.
            if (status == DependencyStatus::Available) {
                Services::Get<CrashReporting>(engine.get()).CreateDefaultApp();
                return;
            }
            Log::Error(std::string("Could not resolve the crash reporting's dependencies: ") +
                       DependencyStatusName(status));
        });
}

void AppActivationManager::OnCreate() {
    AppEvents& events = Services::GetAppEvents();
    // An already initialized service is reported at once, without a second Initialize.
    if (events.IsInitialized()) {
        ReportActivation(events);
        return;
    }
    const Ref<Engine> engine(&this->engine());
    AppEventsHandlers handlers;
    handlers.onInitComplete = [engine] {
        AppEvents& service = Services::Get<AppEvents>(engine.get());
        // Completion alone doesn't mean success, so the state is read again before activation is
        // reported.
        if (service.IsInitialized())
            ReportActivation(service);
        else
            Log::Warning("The app-events service failed to initialize");
    };
    handlers.onGameVisibility = [engine](bool shown) {
        // A scale of 0 halts scaled game time while the game is hidden; 1 runs it at normal speed.
        if (Engine* e = engine.get())
            e->time().timeScale = shown ? 1.0f : 0.0f;
    };
    events.Initialize(std::move(handlers));
}

void ScreenViewLogger::Start() {
    Services::GetAnalytics().SetCurrentScreen(ScreenName, ScreenClass);
}

// The names go into the new component and are sent when it starts; each call adds another logger
// object.
void AddScreenViewLogger(Engine& engine, std::string screenName, std::string screenClass) {
    engine.CreateObject("ScreenViewLogger")
        .AddComponent<ScreenViewLogger>(std::move(screenName), std::move(screenClass));
}

void AddAnalyticsStartup(Engine& engine) {
    Object& startup = engine.CreateObject("AnalyticsStartup");
    startup.AddComponent<AnalyticsStarter>();
    startup.AddComponent<CrashReportingInit>();
    startup.AddComponent<AppActivationManager>();
}

}  // namespace qb
