/*
 * Picks one data directory path from several possible sources, then creates it as a separate step.
 * Resolution stops at the first usable source, with the password database asked only after the
 * environment has no home to offer. The environment comes in as a function, so a caller can
 * substitute its own variables. Problems come back as failure results carrying a message that
 * names the source or the directory.
 */
#include "platform/storage/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace qb {
namespace {

constexpr std::string_view kAppFolder = "quibblox";

std::optional<std::string> NonEmpty(const EnvironmentReader& environment, std::string_view name) {
    std::optional<std::string> value = environment(name);
    if (value && value->empty()) {
        return std::nullopt;
    }
    return value;
}

PathResult Absolute(const std::filesystem::path& path, std::string_view origin) {
    // The error_code overload reports a failure, such as an unreadable current directory, as a
    // result instead of an exception.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        return PathResult::Failure("cannot use " + std::string(origin) + " \"" + path.string() +
                                   "\": " + error.message());
    }
    absolute = absolute.lexically_normal();
    // From /home/p, "x/../save/" normalizes to "/home/p/save/", whose filename is empty, so the
    // trailing slash is dropped. "/" has no relative part and stays as it is.
    if (absolute.filename().empty() && absolute.has_relative_path()) {
        absolute = absolute.parent_path();  // "/a/b/" -> "/a/b"
    }
    return {absolute, {}};
}

std::optional<std::string> HomeFromPasswordDatabase() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no fixed limit, hence the fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry still returns 0, with found left null, so both need checking.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || found->pw_dir[0] == '\0') {
        return std::nullopt;
    }
    // pw_dir points into buffer, so the text is copied out before buffer is destroyed.
    return std::string(found->pw_dir);
}

}  // namespace

std::optional<std::string> ReadProcessEnvironment(std::string_view name) {
    // getenv needs a terminating zero, which a string_view does not promise. A variable set to
    // nothing comes back as an empty string, not as nullopt.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

PathResult ResolveDataDir(const std::optional<std::string>& commandLineValue,
                          const EnvironmentReader& environment) {
    if (commandLineValue) {
        if (commandLineValue->empty()) {
            return PathResult::Failure("--data-dir: the directory name is empty");
        }
        return Absolute(*commandLineValue, "--data-dir");
    }
    if (std::optional<std::string> own = NonEmpty(environment, "QUIBBLOX_DATA_DIR")) {
        return Absolute(*own, "QUIBBLOX_DATA_DIR");
    }
    if (std::optional<std::string> xdg = NonEmpty(environment, "XDG_DATA_HOME")) {
        const std::filesystem::path base(*xdg);
        // A relative value falls through to the home directory instead of failing.
        if (base.is_absolute()) {
            return {(base / kAppFolder).lexically_normal(), {}};
        }
    }
    std::optional<std::string> home = NonEmpty(environment, "HOME");
    if (!home) {
        home = HomeFromPasswordDatabase();
    }
    if (!home) {
        return PathResult::Failure(
            "cannot find a data directory: neither --data-dir, QUIBBLOX_DATA_DIR, XDG_DATA_HOME nor a home "
            "directory is known");
    }
    return {(std::filesystem::path(*home) / ".local" / "share" / kAppFolder).lexically_normal(), {}};
}

Status CreateDataDir(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        return Status::Failure("cannot create data directory " + directory.string() + ": " + error.message());
    }
    // Confirms that the path really is a directory, whatever create_directories reported for
    // something already there.
    if (!std::filesystem::is_directory(directory, error)) {
        return Status::Failure("cannot use data directory " + directory.string() + ": not a directory");
    }
    return Status::Success();
}

}  // namespace qb
