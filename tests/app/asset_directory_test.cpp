/*
 * Checks where the program looks for its art, using throwaway directory trees: beside an installed
 * binary, or in the source tree when no installed art is found.
 */
#include "app/asset_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/headless/temporary_directory.h"

namespace {

TEST(AssetDirectory, AnInstalledProgramUsesTheAssetsBesideIt) {
    engine::TemporaryDirectory prefix;
    std::filesystem::create_directories(prefix.path() / "bin");
    std::filesystem::create_directories(prefix.path() / "share" / "ladderfall" / "sprites");
    // No program file is created, so the answer must come from the path alone. The expected path
    // is normalised; one still holding "bin/.." would compare unequal.
    EXPECT_EQ(app::assetDirectory(prefix.path() / "bin" / "ladderfall"),
              (prefix.path() / "share" / "ladderfall").lexically_normal());
}

TEST(AssetDirectory, AProgramInItsBuildTreeUsesTheSourceTreesAssets) {
    engine::TemporaryDirectory build;
    // A share/ladderfall without art is not an installation.
    std::filesystem::create_directories(build.path() / "share" / "ladderfall");
    EXPECT_EQ(app::assetDirectory(build.path() / "app" / "ladderfall"), std::filesystem::path(LADDERFALL_ASSET_DIR));
    EXPECT_TRUE(std::filesystem::is_directory(app::assetDirectory() / "sprites"));
}

}  // namespace
