#include "mono_peer.h"

#include <sys/wait.h>

#include <cstdio>

namespace qb::test {
namespace {

// The word in single quotes for the shell; a quote inside ends the quoting, adds an escaped
// quote and quotes again.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

}  // namespace

bool MonoPeerBuilt() {
    return !std::string(QB_NRBF_MONO).empty() && !std::string(QB_NRBF_PEER).empty();
}

PeerRun RunPeer(const std::vector<std::string>& args) {
    std::string command = Quoted(QB_NRBF_MONO) + " " + Quoted(QB_NRBF_PEER);
    for (const std::string& arg : args)
        command += " " + Quoted(arg);
    command += " 2>&1";
    PeerRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    size_t count = 0;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, count);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace qb::test
