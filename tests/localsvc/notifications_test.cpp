// The game's reminders on the desktop's local notifications: the start sequence, the
// schedule at its instants, delivery when due, what is kept in the data directory across
// runs, and what becomes of reminders that fell due while the game was closed.

#include <gtest/gtest.h>

#include <fstream>

#include "notifications_fixture.h"
#include "services/notifications/notification_manager_android.h"

namespace qb::test {
namespace {

// "DELIVERY TITLE / SUBTITLE / BODY group=G icons=S,L badge=B reschedule=R"
std::vector<std::string> Lines(const LocalNotifications& notifications) {
    // Flattens the scheduled list to text, one line per entry in the list's own order, so
    // comparing two results checks order and count as well as content.
    std::vector<std::string> lines;
    for (const auto& s : notifications.scheduled()) {
        const Notification& n = s.notification;
        // A missing badge reads "none", which keeps it apart from a badge of 0.
        lines.push_back(IsoUtcText(n.deliveryTime) + " " + n.title + " / " + n.subtitle + " / " + n.body +
                        " group=" + n.group + " icons=" + n.smallIcon + "," + n.largeIcon +
                        " badge=" + (n.badgeNumber ? std::to_string(*n.badgeNumber) : "none") +
                        " reschedule=" + (s.reschedule ? "yes" : "no"));
    }
    return lines;
}

// These lines hold for a start at the fixture's first clock value, 2026-03-29T01:30:00Z: the
// instants are 3, 7 and 28 days later at the same time of day. They stand in order of delivery, so
// a test that expects the first to be gone compares from the second entry on. A test that moves
// the clock before StartGame could not use them.
const char* const kRetention[] = {
    "2026-04-01T01:30:00.000Z Monsters miss you! / Monsters miss you! / Come back and enjoy 100 coins for "
    "free! "
    "group=default_channel icons=app_icon_small,app_icon_large badge=none reschedule=no",
    "2026-04-05T01:30:00.000Z Monsters miss you! / Monsters miss you! / Come back and enjoy 100 coins for "
    "free! "
    "group=default_channel icons=app_icon_small,app_icon_large badge=none reschedule=no",
    "2026-04-26T01:30:00.000Z Monsters miss you! / Monsters miss you! / Come back and enjoy 100 coins for "
    "free! "
    "group=default_channel icons=app_icon_small,app_icon_large badge=none reschedule=no",
};

TEST_F(RemindersTest, StartRegistersTheChannelsCancelsEarlierRemindersAndSchedulesThreeRetentionReminders) {
    // Due on 30 March, a day after the clock's start, so this reminder is still pending when the
    // game starts. Its absence from the final list is therefore the start's cancelling, not
    // expiry.
    Notification old;
    old.title = "from an earlier run";
    old.deliveryTime = At("2026-03-30T00:00:00Z");
    notifications->Schedule(old);
    // Takes the lines logged so far, so that the last check sees what StartGame logs and nothing
    // earlier.
    NewLog();

    StartGame();
    // Stops the test here on a wrong count, because the next two lines index the list.
    ASSERT_EQ(notifications->channels().size(), 2u);
    const NotificationChannel& game = notifications->channels()[0];
    const NotificationChannel& push = notifications->channels()[1];
    EXPECT_EQ(game.id + "|" + game.name + "|" + game.description,
              "default_channel|Game Alerts|Game notifications");
    EXPECT_EQ(push.id + "|" + push.name + "|" + push.description,
              "push_channel|Push Alerts|Important push notifications");
    for (const NotificationChannel* c : {&game, &push}) {
        EXPECT_TRUE(c->showsBadge && c->vibrates && !c->showsLights && !c->highPriority) << c->id;
        EXPECT_EQ(c->style, NotificationChannel::Style::Popup);
        EXPECT_EQ(c->privacy, NotificationChannel::Privacy::Public);
    }
    // Equality with the whole list shows both halves at once: three reminders were added and the
    // earlier one is gone.
    EXPECT_EQ(Lines(*notifications), std::vector<std::string>(std::begin(kRetention), std::end(kRetention)));
    EXPECT_EQ(NewLog(), (std::vector<std::string>{"starting", "starting"}));
}

// Walks the clock up to and onto the delivery instants, comparing everything shown so far after
// each step.
TEST_F(RemindersTest, EachReminderIsShownAtItsInstantWhileTheGameRuns) {
    StartGame();
    NotificationManagerAndroid& manager = *NotificationManagerAndroid::instance();
    // These three calls add to the three retention reminders that StartGame scheduled, so they
    // take indexes 3, 4 and 5.
    manager.DailyRewardReminder();
    manager.ShortNote();
    manager.SendNotification("Badge", "with a badge", At("2026-03-29T02:00:00Z"), 4, true, "", "s", "l");
    const std::vector<std::string> scheduled = Lines(*notifications);
    ASSERT_EQ(scheduled.size(), 6u);
    EXPECT_EQ(
        scheduled[3],
        "2026-03-30T01:30:00.000Z Daily reward available! / Daily reward available! / Login to collect your "
        "daily "
        "rewards now! group=default_channel icons=app_icon_small,app_icon_large badge=none reschedule=no");
    // Due before the entry at index 3, yet listed after it: the list follows the order of
    // scheduling, not of delivery.
    EXPECT_EQ(scheduled[4],
              "2026-03-29T01:31:00.000Z Test Notification! / Test Notification! / This works! "
              "group=default_channel "
              "icons=app_icon_small,app_icon_large badge=none reschedule=no");
    EXPECT_EQ(scheduled[5],
              "2026-03-29T02:00:00.000Z Badge / Badge / with a badge group=default_channel icons=s,l badge=4 "
              "reschedule=yes")
        << "an empty channel id goes to the default channel";

    // A cast to a reference throws when the notifier is of another type, so the test cannot go on
    // with a wrong object.
    auto& shown = dynamic_cast<ShownNotifications&>(*notifier());
    struct Step {
        const char* advance;
        std::vector<std::string> shown;  // all shown so far
    };
    // From 01:30:00 the steps reach 01:30:59, 01:31:00, 01:59:59, 02:00:00 and 01:30:00 the next
    // day. The first two reminders are thus checked one second early and again exactly on their
    // instant, which counts as due.
    const Step steps[] = {
        {"59s", {}},
        {"1s", {"Test Notification! | This works! | app_icon_large"}},
        {"28m59s", {"Test Notification! | This works! | app_icon_large"}},
        {"1s", {"Test Notification! | This works! | app_icon_large", "Badge | with a badge | l"}},
        {"23h30m",
         {"Test Notification! | This works! | app_icon_large", "Badge | with a badge | l",
          "Daily reward available! | Login to collect your daily rewards now! | app_icon_large"}},
    };
    for (const Step& step : steps) {
        // The result is dereferenced unchecked, so a step's text must be a duration that
        // ParseDuration accepts.
        clock.Advance(*ParseDuration(step.advance));
        world.StepFrames(1);
        notifications->Deliver();  // what the window's frame hook does
        // The list is cumulative, so a reminder shown a second time at a later step would fail
        // here too.
        EXPECT_EQ(shown.shown, step.shown) << "after " << step.advance;
    }
    // The badge reminder is gone as well, although it was scheduled with reschedule=yes.
    EXPECT_EQ(Lines(*notifications), std::vector<std::string>(std::begin(kRetention), std::end(kRetention)))
        << "what was shown is forgotten";
}

TEST_F(RemindersTest, RemindersAreKeptAcrossRunsAndThoseDueWhileClosedAreNotShownLate) {
    StartGame();
    NotificationManagerAndroid::instance()->DailyRewardReminder();
    // Four entries: the three retention reminders, then the daily one due on 30 March at 01:30.
    const std::vector<std::string> before = Lines(*notifications);

    // The game closes and opens again an hour later: everything is still scheduled.
    clock.Advance(std::chrono::hours(1));
    // At 02:30 on the first day none of the four is due, so opening the file again must give back
    // the same entries in the same order.
    OpenNotifications();
    EXPECT_EQ(Lines(*notifications), before);

    // Four days later: the daily reminder and the first retention reminder fell due while the
    // game was closed. They are not shown now that the player is back.
    clock.Set(At("2026-04-02T12:00:00Z"));
    // Empties the log before the reopening, so the next check sees that step's lines alone.
    NewLog();
    OpenNotifications();
    // The overdue entries are dropped while the file is opened, before any Deliver call. The two
    // are the daily reminder of 30 March and the retention reminder of 1 April.
    EXPECT_EQ(NewLog(),
              std::vector<std::string>{"2 notification(s) fell due while the game was closed; not shown now "
                                       "that the player is back"});
    EXPECT_EQ(Lines(*notifications),
              std::vector<std::string>(std::begin(kRetention) + 1, std::end(kRetention)));
    // A delivery after the reopening shows that the overdue entries were dropped and not merely
    // put off.
    notifications->Deliver();
    auto& shown = dynamic_cast<ShownNotifications&>(*notifier());
    EXPECT_TRUE(shown.shown.empty());
}

TEST_F(RemindersTest, AfterADailyRewardClaimAndARestartOnlyTheRetentionRemindersAreScheduled) {
    StartGame();
    NotificationManagerAndroid::instance()->DailyRewardReminder();
    // The first run's manager goes before its notifications are replaced, and the StartGame below
    // then runs a new manager's start on the reopened file.
    world.engine().DestroyAllObjects();  // the run ends
    OpenNotifications();
    StartGame();
    // The clock has not moved, so the second start yields the same three instants. The first run's
    // four entries, read back from the file, were cancelled by that start; otherwise there would
    // be seven.
    EXPECT_EQ(Lines(*notifications), std::vector<std::string>(std::begin(kRetention), std::end(kRetention)));
}

TEST_F(RemindersTest, AFileThatIsNotOursIsLeftAlone) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is opened again.
    std::ofstream(File()) << "my shopping list\n";
    NewLog();
    OpenNotifications();
    StartGame();
    EXPECT_EQ(Lines(*notifications).size(), 3u) << "the run still schedules, in memory";
    std::ifstream in(File());
    // Read after the start has cancelled and scheduled, so a save made by either would show here.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "my shopping list\n");
    const auto log = NewLog();
    ASSERT_FALSE(log.empty());
    // The refusal is logged on opening, which comes before the start, hence the first line.
    EXPECT_EQ(log[0], "Notifications are kept for this run only: " + File().string() + " is not ours");
}

}  // namespace
}  // namespace qb::test
