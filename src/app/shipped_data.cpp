/*
 * Picks the data folder by probing the disk: ShippedDataDir supplies the running binary's path and
 * two build-time paths, and ShippedDataDirFor chooses among the candidates.
 */
#include "app/shipped_data.h"

#include <system_error>

namespace qb {
namespace {

bool HoldsShippedData(const std::filesystem::path& dir) {
    std::error_code ignored;
    // An empty path would probe "levels" in the current directory, so it is refused first; a disk
    // error counts as no.
    return !dir.empty() && std::filesystem::is_directory(dir / "levels", ignored);
}

}  // namespace

std::filesystem::path ShippedDataDirFor(const std::filesystem::path& executable,
                                        const std::filesystem::path& installedRelative,
                                        const std::filesystem::path& sourceData) {
    const std::filesystem::path binDir = executable.parent_path();
    // Folds ".." in the text alone: /opt/bin with ../share/quibblox gives /opt/share/quibblox.
    const std::filesystem::path installed = (binDir / installedRelative).lexically_normal();
    if (HoldsShippedData(installed))
        return installed;
    if (HoldsShippedData(sourceData))
        return sourceData;
    if (const std::filesystem::path beside = binDir / "data"; HoldsShippedData(beside))
        return beside;
    return installed;
}

std::filesystem::path ShippedDataDir() {
    std::error_code ignored;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return ShippedDataDirFor(executable, QB_INSTALLED_DATA_FROM_BIN, QB_SOURCE_DATA_DIR);
}

}  // namespace qb
