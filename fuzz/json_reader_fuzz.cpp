// Feeds arbitrary bytes to the JSON record reader, as a level file and as a language table.
// Run: json_reader_fuzz -max_total_time=60 [corpus dir]
//
// Besides crashes and sanitizer reports it checks the reader's promises: a failure always
// carries a message and leaves the record untouched.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json_reader.h"

namespace {

struct Goal {
    int value = 0;
    int count = 0;

    template <class V>
    void VisitFields(V& v) {
        v("value", value);
        v("count", count);
    }
};

struct FuzzLevel {
    int level = -1;
    std::vector<int> initialMonsters;
    std::array<int, 5> monsterCount{};
    std::array<int, 5> monsterTypes{};
    float timeCap = 0;
    std::array<int, 4> rowOne{};
    std::array<int, 4> rowTwo{};
    bool bossLevel = false;
    std::string name;
    std::vector<Goal> goals;
    std::vector<std::vector<float>> grid;

    template <class V>
    void VisitFields(V& v) {
        v("level", level);
        v("initialMonsters", initialMonsters);
        v("monsterCount", monsterCount);
        v("monsterTypes", monsterTypes);
        v("timeCap", timeCap);
        v("rowOne", rowOne);
        v("rowTwo", rowTwo);
        v("bossLevel", bossLevel);
        v("name", name);
        v("goals", goals);
        v("grid", grid);
    }
};

struct Item {
    std::string key;
    std::string value;

    template <class V>
    void VisitFields(V& v) {
        v("key", key);
        v("value", value);
    }
};

struct Table {
    std::vector<Item> items;

    template <class V>
    void VisitFields(V& v) {
        v("items", items);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    FuzzLevel level;
    const qb::JsonReadResult levelResult = qb::ReadJsonRecord(text, level, "fuzz");
    if (!levelResult.Ok() && (levelResult.error.empty() || level.level != -1 || !level.name.empty())) {
        std::abort();
    }

    Table table;
    table.items.push_back({"sentinel", "kept"});
    const qb::JsonReadResult tableResult = qb::ReadJsonRecord(text, table);
    if (!tableResult.Ok() && (table.items.size() != 1 || table.items[0].key != "sentinel")) {
        std::abort();
    }
    return 0;
}
