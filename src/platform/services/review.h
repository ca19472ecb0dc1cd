#pragma once
// Review: the platform's in-app review (its rating prompt).
//
// Two steps, each completing later: request the review information, then launch the review
// flow with it. Whether the prompt actually appears is the platform's decision; the game never
// learns it.
//
// Contract:
//  - RequestReviewFlow() returns at once; done runs once, later, as a main-thread message
//    through the ServiceEventQueue, with an error code (0 = no error) and, on success, the
//    review information to launch with.
//  - LaunchReviewFlow() takes information from a successful request; done runs once, later,
//    the same way. Its outcome carries nothing the game reads.
//  - Launching with information that did not come from a successful request completes without
//    showing anything.

#include <cstdint>
#include <functional>

namespace qb {

// The service's handle for one review prompt; 0 is none.
struct ReviewInfo {
    int64_t handle = 0;
    bool IsValid() const { return handle != 0; }
};

struct ReviewRequestResult {
    int errorCode = 0;
    ReviewInfo info;
};

class Review {
public:
    virtual ~Review() = default;

    virtual void RequestReviewFlow(std::function<void(const ReviewRequestResult& result)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) = 0;
};

}  // namespace qb
