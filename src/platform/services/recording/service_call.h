#pragma once
// ServiceCall and ServiceCallLog: what the recording services write down.
//
// Every call on a recording service becomes one ServiceCall: the service ("analytics"), the
// operation ("LogEvent"), its arguments already as text, in order, and for a query its answer.
// ToString() gives one line, "analytics.LogEvent level_complete level=3", with " -> ANSWER"
// after a query ("rewardedVideo.IsRewardedVideoAvailable -> true"). An argument that is empty
// or holds blanks, quotes or control characters is written in double quotes with C escapes, so
// a line splits back into its arguments at blanks.
//
// All recorders of a test share one ServiceCallLog, so the order across services shows
// (an analytics event logged before the review request it announces, say).
//
// The log is for tests and scenarios only; it is never written to the device log, so the keys
// it holds (the ad app key, ...) stay out of log files. Main thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

struct ServiceCall {
    std::string service;
    std::string operation;
    std::vector<std::string> arguments;
    std::string answer;  // empty for an operation that returns nothing

    std::string ToString() const;
};

// Argument texts: Arg("Game Alerts") is "\"Game Alerts\"", Arg("name", "x") is "name=x",
// IntArg("level", 3) is "level=3", FlagArg("cloudSave", false) is "cloudSave=false".
std::string Arg(std::string_view text);
std::string Arg(std::string_view name, std::string_view value);
std::string IntArg(std::string_view name, int64_t value);
std::string FlagArg(std::string_view name, bool value);
std::string BoolText(bool value);

class ServiceCallLog {
public:
    void Add(ServiceCall call);

    const std::vector<ServiceCall>& Calls() const { return calls_; }
    // Every call's ToString(), in order.
    std::vector<std::string> Lines() const;
    // Lines of the calls of one service ("analytics"), in order.
    std::vector<std::string> LinesOf(std::string_view service) const;
    // Whether some call's line is exactly this one.
    bool Contains(std::string_view line) const;
    // How many calls of service.operation were made.
    size_t Count(std::string_view service, std::string_view operation) const;

    // Lines of the calls made since the last TakeNewLines(), then forgets them as new.
    std::vector<std::string> TakeNewLines();
    void Clear();

private:
    std::vector<ServiceCall> calls_;
    size_t next_ = 0;
};

}  // namespace qb
