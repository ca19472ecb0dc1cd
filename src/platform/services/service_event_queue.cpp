#include "platform/services/service_event_queue.h"

#include <algorithm>
#include <utility>

namespace qb {

void ServiceEventQueue::Post(const void* sender, Message message) {
    if (!message) {
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back({sender, std::move(message)});
}

size_t ServiceEventQueue::Drain() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A drain from within a message would deliver the outer batch twice; the outer drain
        // finishes it.
        if (draining_) {
            return 0;
        }
        draining_ = true;
        delivering_.swap(pending_);
    }

    size_t delivered = 0;
    for (size_t index = 0;; ++index) {
        Message message;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (index >= delivering_.size()) {
                delivering_.clear();
                draining_ = false;
                break;
            }
            message = std::move(delivering_[index].message);
        }
        // Run outside the lock: the message may post, forget or provide services.
        if (message) {
            message();
            ++delivered;
        }
    }
    return delivered;
}

void ServiceEventQueue::Forget(const void* sender) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto fromSender = [sender](const Entry& entry) { return entry.sender == sender; };
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), fromSender), pending_.end());
    // The batch being delivered is walked by index, so its entries are emptied, not erased.
    for (Entry& entry : delivering_) {
        if (entry.sender == sender) {
            entry.message = nullptr;
        }
    }
}

size_t ServiceEventQueue::Pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

}  // namespace qb
