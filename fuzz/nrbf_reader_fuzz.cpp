// Feeds arbitrary bytes to the NRBF reader. It must answer every input with either a record
// or an error message: no crash, no leak, no undefined behaviour, and an error whenever it
// refuses. What it accepts must also write back and read again to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/storage/nrbf/nrbf_reader.h"
#include "platform/storage/nrbf/nrbf_text.h"
#include "platform/storage/nrbf/nrbf_writer.h"

// A smaller tree budget than the default keeps each run fast; the checks are the same.
qb::NrbfLimits FuzzLimits() {
    qb::NrbfLimits limits;
    limits.maxTreeBytes = 1 << 20;
    return limits;
}

// Shared references are written back as copies, so the rewritten stream may hold more records.
qb::NrbfLimits RewriteLimits() {
    qb::NrbfLimits limits = FuzzLimits();
    limits.maxRecords = SIZE_MAX;
    limits.maxValues = SIZE_MAX;
    return limits;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const qb::NrbfReadResult result = qb::ReadNrbf(std::span<const uint8_t>(data, size), FuzzLimits());
    if (result.ok != result.error.empty()) {
        std::abort();
    }
    if (!result.ok) {
        return 0;
    }
    (void)qb::NrbfToText(result.root);
    const qb::NrbfReadResult again = qb::ReadNrbf(qb::WriteNrbf(result.root), RewriteLimits());
    if (!again.ok || !(again.root == result.root)) {
        std::abort();
    }
    return 0;
}
