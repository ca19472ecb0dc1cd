/*
 * Checks where the data directory is looked for and how it is created. The resolving cases hand
 * ResolveDataDir a command-line value and a made-up environment wrapped by ReaderOf, so they do
 * not depend on the machine's variables; one case goes through the real process environment and
 * puts it back. The last case creates folders below a temporary directory and tries a path already
 * taken by a file.
 */
#include "platform/storage/data_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>

#include "temp_dir.h"

namespace qb {
namespace {

using Environment = std::map<std::string, std::string, std::less<>>;

// The returned reader holds its own copy of the map, so a temporary may be passed in. An absent
// name gives nullopt but a variable set to "" gives an empty string, which leaves it to
// ResolveDataDir to treat the two alike.
EnvironmentReader ReaderOf(Environment environment) {
    return [environment](std::string_view name) -> std::optional<std::string> {
        const auto it = environment.find(name);
        if (it == environment.end()) {
            return std::nullopt;
        }
        return it->second;
    };
}

TEST(DataDirTest, FirstSetSourceWins) {
    // Relative inputs are resolved against the working directory, so the expected paths are built
    // from it: "saves/../data" becomes cwd + "/data".
    const std::string cwd = std::filesystem::current_path().string();
    struct Case {
        const char* what;
        std::optional<std::string> commandLine;
        Environment environment;
        std::string expected;
    };
    const Environment all = {{"QUIBBLOX_DATA_DIR", "/own"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    const Case cases[] = {
        {"command line first", "/cli/data", all, "/cli/data"},
        {"then QUIBBLOX_DATA_DIR", std::nullopt, all, "/own"},
        {"then XDG_DATA_HOME",
         std::nullopt,
         {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}},
         "/xdg/quibblox"},
        {"then HOME", std::nullopt, {{"HOME", "/home/p"}}, "/home/p/.local/share/quibblox"},
        {"empty variables count as unset",
         std::nullopt,
         {{"QUIBBLOX_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/quibblox"},
        {"relative XDG_DATA_HOME is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/quibblox"},
        {"relative command line is made absolute", "saves/../data", all, cwd + "/data"},
        {"relative QUIBBLOX_DATA_DIR is made absolute",
         std::nullopt,
         {{"QUIBBLOX_DATA_DIR", "mine"}},
         cwd + "/mine"},
        {"paths are normalised", "/cli//data/./x/..", all, "/cli/data"},
    };
    for (const Case& c : cases) {
        const PathResult resolved = ResolveDataDir(c.commandLine, ReaderOf(c.environment));
        ASSERT_TRUE(resolved.Ok()) << c.what << ": " << resolved.error;
        EXPECT_EQ(resolved.path.string(), c.expected) << c.what;
    }
}

TEST(DataDirTest, EmptyCommandLineValueIsAnError) {
    // An empty string is not the same as nullopt: the option was given, so the search must not
    // fall through to HOME, although HOME is set here.
    const PathResult resolved = ResolveDataDir(std::string(), ReaderOf({{"HOME", "/home/p"}}));
    EXPECT_FALSE(resolved.Ok());
    EXPECT_NE(resolved.error.find("--data-dir"), std::string::npos) << resolved.error;
}

TEST(DataDirTest, ReadsTheProcessEnvironment) {
    // Kept so the variable can be put back below, whether it was set or absent; later tests in
    // this process share the environment.
    const std::optional<std::string> saved = ReadProcessEnvironment("QUIBBLOX_DATA_DIR");
    ::setenv("QUIBBLOX_DATA_DIR", "/from/the/environment", 1);
    const PathResult resolved = ResolveDataDir(std::nullopt);
    if (saved) {
        ::setenv("QUIBBLOX_DATA_DIR", saved->c_str(), 1);
    } else {
        ::unsetenv("QUIBBLOX_DATA_DIR");
    }
    EXPECT_EQ(resolved.path, "/from/the/environment");
}

TEST(DataDirTest, CreateDataDirMakesParentsAndAcceptsAnExistingFolder) {
    test::TempDir temp;
    const std::filesystem::path nested = temp / "a/b/quibblox";
    EXPECT_TRUE(CreateDataDir(nested).Ok());
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(CreateDataDir(nested).Ok());

    // A regular file already has this name, so no folder can be made there, and the error has to
    // carry the path.
    test::WriteFile(temp / "file", "x");
    const Status onFile = CreateDataDir(temp / "file");
    EXPECT_FALSE(onFile.Ok());
    EXPECT_NE(onFile.error.find((temp / "file").string()), std::string::npos) << onFile.error;
}

}  // namespace
}  // namespace qb
