#include "platform/storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/log.h"

namespace qb {
namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";

std::string ErrnoText(int error) {
    return std::strerror(error);
}

std::string Describe(std::string_view what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + ErrnoText(error);
}

// Closes a descriptor when it goes out of scope, unless it was handed over with Release().
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Creates a fresh temporary file next to `target`; O_EXCL makes sure we never reuse one.
int CreateTemporaryFile(const std::filesystem::path& target, std::filesystem::path* temporary, int* error) {
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path directory = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "." + target.filename().string() + std::string(kTemporaryMarker) +
                                 std::to_string(::getpid()) + "-" + std::to_string(counter++);
        *temporary = directory / name;
        const int fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            *error = errno;
            return -1;
        }
    }
    *error = EEXIST;
    return -1;
}

// The rename is only durable once the directory entry is on disk. Some file systems cannot
// sync a directory (EINVAL); the new content is in place either way, so this only warns.
void SyncDirectory(const std::filesystem::path& directory) {
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) {
        Log::Warning(Describe("cannot open directory to sync it:", directory, errno));
        return;
    }
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) {
        Log::Warning(Describe("cannot sync directory", directory, errno));
    }
}

}  // namespace

ReadResult ReadWholeFile(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        return ReadResult::Failure(Describe("cannot open", path, errno));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return ReadResult::Failure(Describe("cannot read", path, errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return ReadResult::Failure("cannot read " + path.string() + ": not a regular file");
    }
    ReadResult result;
    result.data.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ReadResult::Failure(Describe("cannot read", path, errno));
        }
        if (count == 0) {
            break;
        }
        result.data.append(buffer, static_cast<size_t>(count));
    }
    return result;
}

Status ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    if (path.filename().empty()) {
        return Status::Failure("cannot write " + path.string() + ": not a file name");
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        return Status::Failure("cannot write " + path.string() + ": it is a directory");
    }

    std::filesystem::path temporary;
    int error = 0;
    FileDescriptor fd(CreateTemporaryFile(path, &temporary, &error));
    if (!fd.Valid()) {
        return Status::Failure("cannot write " + path.string() +
                               ": cannot create a temporary file: " + ErrnoText(error));
    }

    const auto failWith = [&](std::string_view step, int failure) {
        ::unlink(temporary.c_str());
        return Status::Failure("cannot write " + path.string() + ": " + std::string(step) +
                               " failed: " + ErrnoText(failure));
    };
    if (!WriteAll(fd.Get(), bytes)) {
        return failWith("write", errno);
    }
    if (::fsync(fd.Get()) != 0) {
        return failWith("fsync", errno);
    }
    // close() can report a delayed write error (NFS, quota); the descriptor is gone either way.
    if (::close(fd.Release()) != 0) {
        return failWith("close", errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return failWith("rename", errno);
    }
    SyncDirectory(path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path());
    return Status::Success();
}

bool IsTemporaryFileName(std::string_view fileName) {
    return fileName.size() > 1 && fileName.front() == '.' &&
           fileName.find(kTemporaryMarker) != std::string_view::npos;
}

}  // namespace qb
