// nrbf-dump FILE: prints an MS-NRBF (BinaryFormatter) file as an indented tree of its class
// records, member names, types and values.
//
// Exit codes: 0 printed; 1 the file cannot be opened or read as a record file (one line on
// standard error says why); 2 usage error.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/storage/nrbf/nrbf_reader.h"
#include "platform/storage/nrbf/nrbf_text.h"

namespace {

// Larger files are not what this format is used for here; refusing them keeps memory bounded.
constexpr std::streamoff kMaxFileBytes = 64 << 20;

// Problems quote names from the file; control characters would break the one-line promise.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            c = '?';
        }
    }
    return text;
}

int Fail(const std::string& path, const std::string& problem) {
    std::fprintf(stderr, "nrbf-dump: %s: %s\n", OneLine(path).c_str(), OneLine(problem).c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fprintf(stderr, "usage: nrbf-dump FILE  (prints a BinaryFormatter record file as a tree)\n");
        return 2;
    }
    const std::string path = argv[1];
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return Fail(path, std::string("cannot open: ") + std::strerror(errno));
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxFileBytes) {
        return Fail(path, "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    }
    in.seekg(0);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        return Fail(path, "cannot read");
    }
    const qb::NrbfReadResult result = qb::ReadNrbf(bytes);
    if (!result.ok) {
        return Fail(path, result.error);
    }
    std::fputs(qb::NrbfToText(result.root).c_str(), stdout);
    return 0;
}
