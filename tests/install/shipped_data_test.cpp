// Which shipped data folder a binary reads: its installed copy before a source tree, so an
// installed game never depends on where it was built, and a moved install still works.

#include "app/shipped_data.h"

#include <gtest/gtest.h>

#include "../storage/temp_dir.h"

namespace qb {
namespace {

using test::TempDir;

void MakeDataAt(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir / "levels");
}

TEST(ShippedDataTest, InstalledCopyThenSourceTreeThenBesideTheBinary) {
    struct Case {
        const char* what;
        bool installed, source, beside;
        const char* expected;  // relative to the scratch folder
    };
    const Case cases[] = {
        {"installed and source", true, true, true, "prefix/share/quibblox"},
        {"source only", false, true, true, "src/data"},
        {"beside only", false, false, true, "prefix/bin/data"},
        // Nothing anywhere: the installed place, so messages name where the files belong.
        {"nothing", false, false, false, "prefix/share/quibblox"},
    };
    for (const Case& c : cases) {
        TempDir scratch;
        if (c.installed)
            MakeDataAt(scratch / "prefix/share/quibblox");
        if (c.source)
            MakeDataAt(scratch / "src/data");
        if (c.beside)
            MakeDataAt(scratch / "prefix/bin/data");
        EXPECT_EQ(
            ShippedDataDirFor(scratch / "prefix/bin/quibblox", "../share/quibblox", scratch / "src/data"),
            scratch / c.expected)
            << c.what;
    }
}

TEST(ShippedDataTest, AFolderWithoutLevelsIsNotTakenForTheData) {
    TempDir scratch;
    std::filesystem::create_directories(scratch / "prefix/share/quibblox");  // left over, empty
    MakeDataAt(scratch / "src/data");
    EXPECT_EQ(ShippedDataDirFor(scratch / "prefix/bin/quibblox", "../share/quibblox", scratch / "src/data"),
              scratch / "src/data");
}

}  // namespace
}  // namespace qb
