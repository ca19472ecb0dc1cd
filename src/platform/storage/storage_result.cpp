/*
 * Builds the failure outcomes of storage calls; each factory passes its message through
 * NonEmpty(), because Ok() looks only at whether `error` is empty.
 */
#include "platform/storage/storage_result.h"

#include <utility>

namespace qb {
namespace {

std::string NonEmpty(std::string message) {
    if (message.empty()) {
        return "unknown storage error";
    }
    return message;
}

}  // namespace

Status Status::Failure(std::string message) {
    return {NonEmpty(std::move(message))};
}

// The data stays empty beside the error.
ReadResult ReadResult::Failure(std::string message) {
    return {{}, NonEmpty(std::move(message))};
}

PathResult PathResult::Failure(std::string message) {
    return {{}, NonEmpty(std::move(message))};
}

}  // namespace qb
