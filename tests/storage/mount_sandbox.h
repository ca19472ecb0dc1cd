#pragma once
// Private mounts for one test process: a small RAM disk standing in for a nearly full disk,
// a read-only view of a folder standing in for a read-only data directory.
//
// EnterPrivateMounts() moves the calling process into a mount namespace of its own (and, when
// not root, a user namespace mapping it to root there), so nothing it mounts is seen outside
// and everything goes when it exits. Call it in a forked child. It returns why it could not
// (kernels or containers that forbid namespaces): the test is then skipped, not failed.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace qb::test {

std::string EnterPrivateMounts();
// Each returns empty, or why it failed.
std::string MountRamDisk(const std::filesystem::path& at, std::size_t bytes);
std::string MakeReadOnly(const std::filesystem::path& folder);

// Runs `body` in a forked child inside private mounts and returns what it returned (its exit
// status); kNoSandbox when the namespaces are not available.
constexpr int kNoSandbox = 77;
int RunSandboxed(const std::function<int()>& body);

// What a sandboxed child found wrong: each failed check is printed to standard error, and
// the child's status is their number.
class ChildChecks {
public:
    void Expect(bool ok, const std::string& what);
    int Status() const { return failures_; }

private:
    int failures_ = 0;
};

}  // namespace qb::test
