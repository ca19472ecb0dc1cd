#pragma once
// First stage of the NRBF reader (internal): walks the stream record by record and stores
// every object record under its id, without following references. Checks lengths, counts
// and record types against the limits as it goes.

#include <cstdint>
#include <span>
#include <string>

#include "platform/storage/nrbf/nrbf_raw_graph.h"
#include "platform/storage/nrbf/nrbf_reader.h"

namespace qb::nrbf {

// Fills `graph`; returns an empty string on success, else the problem (with its byte offset).
std::string ParseRecords(std::span<const uint8_t> bytes, const NrbfLimits& limits, RawGraph& graph);

}  // namespace qb::nrbf
