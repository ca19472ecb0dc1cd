#pragma once
// Second stage of the NRBF reader (internal): follows references from the root record and
// builds the value model, checking every member's value against its declared type. Refuses
// dangling references, cycles, too deep nesting and graphs that unfold past the limits.

#include <string>

#include "platform/storage/nrbf/nrbf_raw_graph.h"
#include "platform/storage/nrbf/nrbf_reader.h"
#include "platform/storage/nrbf/nrbf_value.h"

namespace qb::nrbf {

// Fills `root`; returns an empty string on success, else the problem.
std::string ResolveGraph(const RawGraph& graph, const NrbfLimits& limits, NrbfObject& root);

}  // namespace qb::nrbf
