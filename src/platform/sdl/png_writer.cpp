#include "platform/sdl/png_writer.h"

#include <sys/stat.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace qb {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

// A PNG chunk: length, type, data, and the CRC of type and data.
bool WriteChunk(std::FILE* file, const char type[4], const uint8_t* data, size_t size) {
    std::vector<uint8_t> head;
    PutBigEndian(head, static_cast<uint32_t>(size));
    head.insert(head.end(), type, type + 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    if (size > 0)  // with no data zlib answers its initial value, not the running CRC
        crc = crc32_z(crc, data, size);
    std::vector<uint8_t> tail;
    PutBigEndian(tail, static_cast<uint32_t>(crc));
    return std::fwrite(head.data(), 1, head.size(), file) == head.size() &&
           (size == 0 || std::fwrite(data, 1, size, file) == size) &&
           std::fwrite(tail.data(), 1, tail.size(), file) == tail.size();
}

// Takes away what a failed write left at path, but only a regular file: a screenshot aimed at a
// device or a pipe must never delete it.
void RemovePartialFile(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        std::remove(path.c_str());
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const PngRowSource& rows, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr)
            *error = why;
        return false;
    };
    if (width <= 0 || height <= 0 || !rows)
        return fail("nothing to write");

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return fail(std::strerror(errno));
    auto failAndRemove = [&](const std::string& why) {
        file.reset();
        RemovePartialFile(path);
        return fail(why);
    };

    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::fwrite(kSignature, 1, sizeof kSignature, file.get()) != sizeof kSignature ||
        !WriteChunk(file.get(), "IHDR", header.data(), header.size()))
        return failAndRemove(std::strerror(errno));

    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK)
        return failAndRemove("cannot start the compressor");
    // Each row is its filter type, 0 (none), then the pixels as they are; the compressed
    // stream goes out as one IDAT chunk each time the buffer fills.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> row(rowBytes + 1);
    std::vector<uint8_t> packed(size_t{256} << 10);
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    bool ok = true;
    for (int y = 0; y <= height && ok; ++y) {
        const bool last = y == height;
        if (!last) {
            row[0] = 0;
            rows(y, row.data() + 1);
            stream.next_in = row.data();
            stream.avail_in = static_cast<uInt>(row.size());
        }
        for (;;) {
            const int result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            if (result == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            const bool full = stream.avail_out == 0;
            if (full || (last && result == Z_STREAM_END)) {
                const size_t size = packed.size() - stream.avail_out;
                ok = WriteChunk(file.get(), "IDAT", packed.data(), size);
                stream.next_out = packed.data();
                stream.avail_out = static_cast<uInt>(packed.size());
            }
            if (!ok || (last ? result == Z_STREAM_END : (stream.avail_in == 0 && !full)))
                break;
        }
    }
    deflateEnd(&stream);
    if (!ok || !WriteChunk(file.get(), "IEND", nullptr, 0) || std::fflush(file.get()) != 0)
        return failAndRemove(ok ? std::strerror(errno) : "cannot compress the image");
    // Closing can still fail (a full disk, a network file system): the picture is then not
    // all there and must not be reported as written.
    if (std::fclose(file.release()) != 0) {
        const std::string why = std::strerror(errno);
        RemovePartialFile(path);
        return fail(why);
    }
    return true;
}

}  // namespace qb
