// Writes the files the nrbf-dump tests run on: DIR/board.nrbf (a builder board snapshot) and
// DIR/garbage.nrbf (bytes that are not a record file).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "level_records.h"
#include "platform/storage/nrbf/nrbf_writer.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nrbf_write_samples DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const qb::test::BoardSnapshot board{{{8, 0, 0}, {2048, 3, 3}}, 2};
    const std::string garbage = "this is not a record file\n";
    const bool ok = WriteFile(dir / "board.nrbf", qb::WriteNrbf(qb::test::ToNrbf(board))) &&
                    WriteFile(dir / "garbage.nrbf", std::vector<uint8_t>(garbage.begin(), garbage.end()));
    return ok ? 0 : 1;
}
