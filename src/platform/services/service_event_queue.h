#pragma once
// ServiceEventQueue: how outside services hand their events to the game (the event queue of
// Game Programming Patterns).
//
// A service never calls game code from its own thread or in the middle of a frame. Instead it
// posts a message, a small closure, and the engine delivers every pending message on the main
// thread once per frame, between frame steps, by calling Drain(). Game handlers therefore run
// where the rest of the game runs and need no locking.
//
// Contract:
//  - Post() may be called from any thread. Messages are delivered in the order they were
//    posted (for posts from several threads: the order in which they took the lock).
//  - Drain() is called on the main thread only. It delivers the messages that were pending
//    when it began; a message posted while the drain runs (a handler that starts another
//    request, say) waits for the next Drain(), so one drain always ends.
//  - Each message names its sender (any stable pointer, usually the service object). A sender
//    that goes away calls Forget(sender) from its destructor; its pending messages are
//    dropped, even those of the drain in progress, so no message reaches a dead service.
//  - A message that throws is not caught here: handlers must not throw.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace qb {

class ServiceEventQueue {
public:
    using Message = std::function<void()>;

    ServiceEventQueue() = default;
    ServiceEventQueue(const ServiceEventQueue&) = delete;
    ServiceEventQueue& operator=(const ServiceEventQueue&) = delete;

    // Any thread. An empty message is ignored.
    void Post(const void* sender, Message message);

    // Main thread. Delivers the messages pending at the call; returns how many ran. A Drain()
    // from within a message does nothing (the outer one finishes its batch).
    size_t Drain();

    // Drops every pending message of sender (safe to call from within a message).
    void Forget(const void* sender);

    // Messages waiting for the next Drain().
    size_t Pending() const;

private:
    struct Entry {
        const void* sender = nullptr;
        Message message;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> pending_;
    std::vector<Entry> delivering_;  // the batch of the drain in progress
    bool draining_ = false;
};

}  // namespace qb
