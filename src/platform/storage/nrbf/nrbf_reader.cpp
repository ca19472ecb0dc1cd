#include "platform/storage/nrbf/nrbf_reader.h"

#include <exception>

#include "platform/storage/nrbf/nrbf_graph_resolver.h"
#include "platform/storage/nrbf/nrbf_raw_graph.h"
#include "platform/storage/nrbf/nrbf_record_parser.h"

namespace qb {

NrbfReadResult ReadNrbf(std::span<const uint8_t> bytes, const NrbfLimits& limits) {
    NrbfReadResult result;
    // The limits keep allocations small; the catch is the last guard so a failed allocation
    // becomes an error line and never leaves the reader as an exception.
    try {
        nrbf::RawGraph graph;
        std::string error = nrbf::ParseRecords(bytes, limits, graph);
        if (error.empty()) {
            error = nrbf::ResolveGraph(graph, limits, result.root);
        }
        if (!error.empty()) {
            result.error = std::move(error);
            result.root = NrbfObject(std::string());
            return result;
        }
        result.ok = true;
    } catch (const std::exception& e) {
        result.ok = false;
        result.error = std::string("reading failed: ") + e.what();
        result.root = NrbfObject(std::string());
    }
    return result;
}

}  // namespace qb
