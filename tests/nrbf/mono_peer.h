#pragma once
// The Mono peer: peer/NrbfPeer.cs, compiled with mcs during the build and run with mono, so
// tests can have Mono's BinaryFormatter read the files we write ("read FILE") and write files
// for us to read ("write KIND FILE VALUES..."). The NRBF, board and builder tests use it.
//
//   if (!MonoPeerBuilt()) GTEST_SKIP() << "...";
//   const PeerRun run = RunPeer({"read", file.string()});
//   EXPECT_EQ(run.exitCode, 0) << run.output;

#include <string>
#include <vector>

namespace qb::test {

struct PeerRun {
    int exitCode = -1;   // -1 when the peer could not be started or did not exit normally
    std::string output;  // standard output and error
};

// False where mcs or mono was not found when building: tests of the peer skip.
bool MonoPeerBuilt();

// Runs the peer with the arguments, each passed as one word whatever characters it holds,
// and waits for it to end.
PeerRun RunPeer(const std::vector<std::string>& args);

}  // namespace qb::test
