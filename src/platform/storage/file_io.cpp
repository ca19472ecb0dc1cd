/*
 * Reads whole files under a size limit and replaces files by writing a temporary one and renaming
 * it. The temporary name ties the parts together: the writer puts its process id in it, and the
 * cleanup reads that id back to tell a leftover from a write in progress. The order write, fsync,
 * close, rename, directory sync is what makes a replacement survive a crash. Descriptors are held
 * by a small owner class, so early returns do not leak them.
 */
#include "platform/storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/write_points.h"

namespace qb {
namespace {

// Used both to build temporary names and to recognize them. Changing it would leave files with the
// old marker unrecognized by the cleanup.
constexpr std::string_view kTemporaryMarker = ".tmp-";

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
    // A copy would close the same number twice, possibly hitting a file opened in between.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release() {
        const int fd = fd_;
        // With -1 stored, the destructor leaves the descriptor to the caller.
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// On false, errno still holds the reason for the caller. Empty input succeeds without a write and
// so gives an empty file.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may take fewer bytes than asked: if 6 of 10 go out, the loop continues with the
        // remaining 4.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Creates a fresh temporary file next to `target`; O_EXCL makes sure we never reuse one.
int CreateTemporaryFile(const std::filesystem::path& target, std::filesystem::path* temporary, int* error) {
    // Shared by all calls in the process, so two writes to the same target get different names.
    static std::atomic<unsigned> counter{0};
    const std::filesystem::path directory = target.parent_path();
    // A name can already be taken by a leftover from an earlier process with the same id. Each
    // retry uses the next counter value.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For level7.save in process 4120 the first name is ".level7.save.tmp-4120-0". Staying in
        // the target's directory keeps the later rename within one file system.
        const std::string name = "." + target.filename().string() + std::string(kTemporaryMarker) +
                                 std::to_string(::getpid()) + "-" + std::to_string(counter++);
        *temporary = directory / name;
        const int fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return fd;
        }
        // Another number cannot help against other errors, such as a missing folder, so they end
        // the attempts at once.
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

// The process id in ".NAME.tmp-PID-N", or 0.
pid_t WriterOf(std::string_view fileName) {
    // The last marker counts, since the target's own name may contain one: ".a.tmp-b.tmp-4120-3"
    // leaves "4120-3".
    const size_t at = fileName.rfind(kTemporaryMarker);
    if (at == std::string_view::npos)
        return 0;
    const std::string_view rest = fileName.substr(at + kTemporaryMarker.size());
    pid_t pid = 0;
    // Parsing stops at the "-" after the id. Without leading digits pid stays 0, which
    // StillRunning treats as no writer.
    std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    return pid;
}

bool StillRunning(pid_t pid) {
    // Signal 0 only tests whether the process exists; EPERM means it does but belongs to another
    // user. Ids of 0 or below would address process groups. Our own id counts as not running,
    // because a leftover may carry a reused id, so the cleanup must not overlap this process's own
    // writes.
    return pid > 0 && pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace

std::string ErrnoText(int error) {
    switch (error) {
        case ENOSPC:
            return "the disk is full";
        case EDQUOT:
            return "the disk quota is used up";
        default:
            return std::strerror(error);
    }
}

ReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        return ReadResult::Failure(Describe("cannot open", path, errno));
    }
    struct stat info {};
    // Asking the open descriptor, not the path, ensures that the checks apply to the very file
    // being read.
    if (::fstat(fd.Get(), &info) != 0) {
        return ReadResult::Failure(Describe("cannot read", path, errno));
    }
    // Opening a directory read-only succeeds, so it has to be turned away here.
    if (!S_ISREG(info.st_mode)) {
        return ReadResult::Failure("cannot read " + path.string() + ": not a regular file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return ReadResult::Failure("cannot read " + path.string() + ": it is " +
                                   std::to_string(info.st_size) + " bytes, more than the " +
                                   std::to_string(maxBytes) + " such a file may hold; it was not read");
    }
    ReadResult result;
    result.data.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        // Checked before each read, so the data exceeds the limit by at most one buffer. A file of
        // exactly maxBytes passes, and the next read then finds its end.
        if (result.data.size() > maxBytes)  // it grew while we read
            return ReadResult::Failure("cannot read " + path.string() + ": it grew past " +
                                       std::to_string(maxBytes) + " bytes while being read");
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
    // A path such as "saves/" ends in a separator and has no filename.
    if (path.filename().empty()) {
        return Status::Failure("cannot write " + path.string() + ": not a file name");
    }
    std::error_code ignored;
    // A missing target also gives false here, which is fine: the rename then creates it.
    if (std::filesystem::is_directory(path, ignored)) {
        return Status::Failure("cannot write " + path.string() + ": it is a directory");
    }

    std::filesystem::path temporary;
    int error = 0;
    BeforeDataWrite();
    FileDescriptor fd(CreateTemporaryFile(path, &temporary, &error));
    if (!fd.Valid()) {
        return Status::Failure("cannot write " + path.string() +
                               ": cannot create a temporary file: " + ErrnoText(error));
    }

    // The caller passes errno by value, so the unlink here cannot overwrite the reason being
    // reported.
    const auto failWith = [&](std::string_view step, int failure) {
        ::unlink(temporary.c_str());
        return Status::Failure("cannot write " + path.string() + ": " + std::string(step) +
                               " failed: " + ErrnoText(failure));
    };
    if (!WriteAll(fd.Get(), bytes)) {
        return failWith("write", errno);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on incomplete content.
    if (::fsync(fd.Get()) != 0) {
        return failWith("fsync", errno);
    }
    // close() can report a delayed write error (NFS, quota); the descriptor is gone either way.
    if (::close(fd.Release()) != 0) {
        return failWith("close", errno);
    }
    BeforeDataWrite();
    // Until this succeeds, path still refers to the old file. Afterwards the temporary name is
    // gone and nothing needs removing.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return failWith("rename", errno);
    }
    // A bare "level7.save" has an empty parent, which open would reject, so "." stands for the
    // current directory.
    SyncDirectory(path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path());
    return Status::Success();
}

bool IsTemporaryFileName(std::string_view fileName) {
    // Both signs are required: "notes.tmp-1" lacks the leading dot and is not taken for a
    // temporary file.
    return fileName.size() > 1 && fileName.front() == '.' &&
           fileName.find(kTemporaryMarker) != std::string_view::npos;
}

int RemoveLeftoverTemporaryFiles(const std::filesystem::path& root) {
    int removed = 0;
    std::error_code error;
    auto it = std::filesystem::recursive_directory_iterator(root, error);
    for (const auto end = std::filesystem::recursive_directory_iterator(); !error && it != end;
         it.increment(error)) {
        std::error_code entryError;
        const std::string name = it->path().filename().string();
        // The process check comes last, so it runs only for regular files with a temporary name.
        if (!it->is_regular_file(entryError) || !IsTemporaryFileName(name) || StillRunning(WriterOf(name)))
            continue;
        // A file that cannot be removed is logged and not counted, and the walk goes on.
        if (::unlink(it->path().c_str()) == 0) {
            ++removed;
        } else {
            Log::Warning(Describe("cannot remove the leftover temporary file", it->path(), errno));
        }
    }
    return removed;
}

}  // namespace qb
