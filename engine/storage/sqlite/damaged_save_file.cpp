/*
 * Renames a save file and SQLite's side files to one new name. The main file goes first and
 * decides the result: if it cannot be moved, the others stay untouched.
 */
#include "engine/storage/sqlite/damaged_save_file.h"

#include <string>
#include <system_error>

#include "engine/storage/set_aside_suffix.h"

namespace engine {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

}  // namespace

std::optional<std::filesystem::path> SetAsideDamagedSaveFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::string stamp = SetAsideSuffix();
    std::filesystem::path target = WithSuffix(file, stamp);
    // A rename replaces an existing target, so a free name is sought first.
    for (int copy = 2; std::filesystem::exists(target, error); ++copy) {
        target = WithSuffix(file, stamp + "-" + std::to_string(copy));
    }
    std::filesystem::rename(file, target, error);
    if (error) {
        return std::nullopt;
    }
    // SQLite finds these by the database's name, so one left behind would be taken for part of the
    // next file created there; one that cannot be renamed is deleted.
    for (const char* companion : {"-journal", "-wal"}) {
        const std::filesystem::path from = WithSuffix(file, companion);
        if (std::filesystem::exists(from, error)) {
            std::filesystem::rename(from, WithSuffix(target, companion), error);
            if (error) {
                std::filesystem::remove(from, error);
            }
        }
    }
    std::filesystem::remove(WithSuffix(file, "-shm"), error);
    return target;
}

}  // namespace engine
