/*
 * Registers five two-word verbs whose handlers set up the recording video that stands for the real
 * one in a scripted run. Some change whether a video is available, some what showing it does, and
 * "video fail" does both, so a script combines lines to get the case it wants.
 */
#include "app/scenario_video.h"

#include "app/scenario_verbs.h"
#include "platform/services/recording/recording_rewarded_video.h"

namespace qb {

// The handlers hold `video` by reference, so it must outlive the table and copies of its verbs.
void AddRewardedVideoVerbs(ScenarioVerbs& verbs, RecordingRewardedVideo& video) {
    using Outcome = RecordingRewardedVideo::ShowOutcome;
    verbs.Add({"video ready", "video ready",
               [&video](const ScenarioLine&) -> std::string {
                   // Leaves the show outcome alone: after "video fail", this verb does not turn
                   // the failure back into a reward.
                   video.RaiseAvailabilityChanged(true);
                   return "";
               },
               "A rewarded video is ready to show (the game hears of it in the next frame)."});
    verbs.Add({"video none", "video none",
               [&video](const ScenarioLine&) -> std::string {
                   video.RaiseAvailabilityChanged(false);
                   return "";
               },
               "No rewarded video is ready (so it is when a run starts)."});
    verbs.Add({"video fail", "video fail CODE",
               [&video](const ScenarioLine& line) -> std::string {
                   // Arg does no bounds check; the limits of 1 and 1 given below are what promise
                   // that this word exists.
                   auto code = ParseNumber<int>(line.Arg(0));
                   if (!code)
                       return "not an error code: " + Printable(line.Arg(0));
                   // Error and outcome are set before the availability is raised, so whoever
                   // reacts to it finds them in place.
                   video.SetShowError({*code, "Show failed"});
                   video.SetShowOutcome(Outcome::Fail);
                   video.RaiseAvailabilityChanged(true);
                   return "";
               },
               "A video is ready, and showing it fails with error CODE.", 1, 1});
    verbs.Add({"video watch", "video watch",
               [&video](const ScenarioLine&) -> std::string {
                   // Sets the outcome only; it does not make a video available.
                   video.SetShowOutcome(Outcome::Complete);
                   return "";
               },
               "A shown video is watched to the end: its reward is given (so it is when a run starts)."});
    verbs.Add({"video close", "video close",
               [&video](const ScenarioLine&) -> std::string {
                   video.SetShowOutcome(Outcome::CloseEarly);
                   return "";
               },
               "A shown video is closed before its end: no reward."});
}

}  // namespace qb
