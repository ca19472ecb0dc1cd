/*
 * Compares the text made from analytics events, parameter values and service calls with exact
 * strings, so a change of spacing, order, number format or quoting fails here. Events are written
 * as one line, and calls as a service, a method and a result. Each test builds its own values, so
 * they share no state and need no order.
 */
#include "platform/services/analytics_event.h"

#include <gtest/gtest.h>

#include "platform/services/recording/service_call.h"

namespace qb {
namespace {

TEST(AnalyticsEvent, LineListsParametersInLoggingOrder) {
    const AnalyticsEvent event{
        "level_failed",
        {AnalyticsParameter::Integer("level", 12), AnalyticsParameter::Double("time_left", 0.0),
         AnalyticsParameter::Integer("coins_left", -5)},
        AnalyticsEvent::Form::Parameters};
    EXPECT_EQ(EventLine(event), "event level_failed level=12 time_left=0 coins_left=-5");
    EXPECT_EQ(EventLine({"rewarded_clicked:Extra_Coins", {}, AnalyticsEvent::Form::NameOnly}),
              "event rewarded_clicked:Extra_Coins");
}

TEST(AnalyticsEvent, ValueTexts) {
    struct Case {
        AnalyticsParameter parameter;
        const char* text;
    };
    // The first value is the largest signed 64-bit integer, which a detour through double would
    // round. 12.3f widens to about 12.30000019, yet must print as 12.3, while 1.0 / 3.0 matches no
    // float and keeps its 16 digits.
    const Case cases[] = {
        {AnalyticsParameter::Integer("n", 9223372036854775807LL), "9223372036854775807"},
        {AnalyticsParameter::Double("t", 57.5), "57.5"},
        {AnalyticsParameter::Double("t", 12.3f), "12.3"},  // a float widened to a double
        {AnalyticsParameter::Double("t", 0.1), "0.1"},     // a true double keeps its digits
        {AnalyticsParameter::Double("t", 1.0 / 3.0), "0.3333333333333333"},
        {AnalyticsParameter::Double("t", 30.0), "30"},
        {AnalyticsParameter::Double("t", -2.25), "-2.25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.parameter.ValueText(), c.text);
    }
}

TEST(ServiceCall, ArgumentsAreQuotedOnlyWhenTheyWouldNotSplitBack) {
    EXPECT_EQ(Arg("Extra_Coins"), "Extra_Coins");
    EXPECT_EQ(Arg(""), "\"\"");
    EXPECT_EQ(Arg("say \"hi\"\n"), "\"say \\\"hi\\\"\\n\"");
    // Only the value is quoted, because of its spaces; the name and the equals sign stay outside.
    EXPECT_EQ(Arg("title", "Daily reward available!"), "title=\"Daily reward available!\"");
    EXPECT_EQ(IntArg("level", -3), "level=-3");
    EXPECT_EQ(FlagArg("cloudSave", false), "cloudSave=false");
    EXPECT_EQ((ServiceCall{"rewardedVideo", "IsRewardedVideoAvailable", {}, "false"}).ToString(),
              "rewardedVideo.IsRewardedVideoAvailable -> false");
}

}  // namespace
}  // namespace qb
