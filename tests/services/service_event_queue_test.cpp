/*
 * Checks the queue that carries service callbacks to the thread that drains it. Post stores a
 * message under a sender's address, Drain runs the batch waiting at that moment and returns how
 * many messages ran, and Forget discards what a sender still has waiting. Posting may happen on
 * other threads, but message bodies run only inside Drain.
 */
#include "platform/services/service_event_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace qb {
namespace {

TEST(ServiceEventQueue, DeliversInPostOrderOnlyOnDrain) {
    ServiceEventQueue queue;
    std::vector<int> delivered;
    for (int i = 0; i < 3; ++i) {
        // The index is copied because the message runs after the loop variable is gone; the list
        // outlives the queue's use of it and is held by reference.
        queue.Post(&queue, [&delivered, i] { delivered.push_back(i); });
    }
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(queue.Pending(), 3u);

    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(delivered, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(queue.Drain(), 0u);
    EXPECT_EQ(delivered.size(), 3u);
}

TEST(ServiceEventQueue, MessagePostedDuringDrainWaitsForTheNextDrain) {
    ServiceEventQueue queue;
    std::vector<int> delivered;
    queue.Post(&queue, [&] {
        delivered.push_back(1);
        queue.Post(&queue, [&] { delivered.push_back(2); });
        EXPECT_EQ(queue.Drain(), 0u);  // a nested drain does not re-enter the batch
    });
    // Posted before the drain starts, so it belongs to the first batch and runs ahead of message
    // 2, which is posted during that batch.
    queue.Post(&queue, [&] { delivered.push_back(3); });

    queue.Drain();
    EXPECT_EQ(delivered, (std::vector<int>{1, 3}));
    queue.Drain();
    EXPECT_EQ(delivered, (std::vector<int>{1, 3, 2}));
}

TEST(ServiceEventQueue, ForgetDropsPendingMessagesOfThatSenderOnly) {
    ServiceEventQueue queue;
    // These two integers serve only as distinct sender addresses; their values are never read.
    int gone = 0;
    int kept = 0;
    std::vector<int> order;
    queue.Post(&gone, [&] { order.push_back(1); });
    queue.Post(&kept, [&] { order.push_back(2); });
    queue.Post(&gone, [&] { order.push_back(3); });
    queue.Forget(&gone);
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Drain();
    EXPECT_EQ(order, (std::vector<int>{2}));
}

TEST(ServiceEventQueue, ForgetDuringDrainDropsTheRestOfThatSendersBatch) {
    // A handler that destroys a service must not receive that service's later events.
    ServiceEventQueue queue;
    int service = 0;
    std::vector<int> order;
    queue.Post(&queue, [&] {
        order.push_back(1);
        queue.Forget(&service);
    });
    queue.Post(&service, [&] { order.push_back(2); });
    queue.Post(&queue, [&] { order.push_back(3); });
    // Three messages were posted, but the forgotten one is neither run nor counted.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(ServiceEventQueue, PostsFromOtherThreadsArriveWholeAndInEachThreadsOrder) {
    ServiceEventQueue queue;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    // Sized before the threads start. Only message bodies write to the lists, and those run on the
    // draining thread, so the lists need no lock.
    std::vector<std::vector<int>> received(kThreads);

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&queue, &received, t] {
            for (int i = 0; i < kPerThread; ++i) {
                queue.Post(&queue, [&received, t, i] { received[t].push_back(i); });
            }
        });
    }
    // Drain on this (the "main") thread while the posters run: only drained messages arrive.
    size_t delivered = 0;
    // Four threads with 500 messages each make 2000, so the loop ends once that many have run.
    while (delivered < static_cast<size_t>(kThreads * kPerThread)) {
        delivered += queue.Drain();
        if (delivered < static_cast<size_t>(kThreads * kPerThread)) {
            std::this_thread::yield();
        }
    }
    for (std::thread& poster : posters) {
        poster.join();
    }
    EXPECT_EQ(queue.Drain(), 0u);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(received[t].size(), static_cast<size_t>(kPerThread)) << "thread " << t;
        for (int i = 0; i < kPerThread; ++i) {
            // Order is checked within each thread's own list; how the threads interleave is left
            // open.
            ASSERT_EQ(received[t][i], i) << "thread " << t;
        }
    }
}

TEST(ServiceEventQueue, EmptyMessageIsIgnored) {
    ServiceEventQueue queue;
    queue.Post(&queue, nullptr);
    EXPECT_EQ(queue.Pending(), 0u);
}

}  // namespace
}  // namespace qb
