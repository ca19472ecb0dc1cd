/*
 * Runs a test body in a forked child that has its own mount namespace, so RAM disks and read-only
 * binds stay invisible to the rest of the system. RunSandboxed forks, enters the namespace, calls
 * the body and turns the child's end into a number. The mount helpers need EnterPrivateMounts to
 * have succeeded first, and they report failure as text built from errno.
 */
#include "mount_sandbox.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qb::test {
namespace {

bool WriteText(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A short write counts as failure, since an id map must arrive in a single write.
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// Reads errno, so call it straight after the failing call.
std::string Why(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::string EnterPrivateMounts() {
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return Why("unshare(CLONE_NEWNS)");
    } else {
        // Read before unshare: in the new user namespace the ids are unmapped until the maps are
        // written.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return Why("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
        // Without privileges, the kernel accepts a gid_map only after setgroups is denied.
        WriteText("/proc/self/setgroups", "deny");
        if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n"))
            return Why("writing the id maps");
    }
    // A new namespace inherits shared propagation, which would pass mounts back to the parent.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return Why("making mounts private");
    return {};
}

std::string MountRamDisk(const std::filesystem::path& at, std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return Why("mounting a RAM disk");
    return {};
}

std::string MakeReadOnly(const std::filesystem::path& folder) {
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return Why("bind-mounting the folder");
    // The first bind ignores the read-only flag, so it takes this remount.
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return Why("remounting it read-only");
    return {};
}

void ChildChecks::Expect(bool ok, const std::string& what) {
    if (ok)
        return;
    ++failures_;
    std::fprintf(stderr, "sandboxed check failed: %s\n", what.c_str());
}

int RunSandboxed(const std::function<int()>& body) {
    std::fflush(nullptr);  // nothing buffered may be written twice
    const pid_t child = ::fork();
    if (child < 0)
        return kNoSandbox;
    if (child == 0) {
        if (!EnterPrivateMounts().empty())
            ::_exit(kNoSandbox);
        const int status = body();
        // _exit does not flush stdio.
        std::fflush(nullptr);
        ::_exit(status);
    }
    int status = 0;
    // Death by signal gives 128 plus its number, so SIGKILL (9) gives 137.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return WEXITSTATUS(status);
}

}  // namespace qb::test
