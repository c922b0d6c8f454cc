// Every scene is dressed in art the art set holds: a name it lacks would be drawn as a
// placeholder box, and nothing else would tell.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/engine.h"
#include "engine/headless/harness.h"
#include "engine/render/art_set.h"
#include "game/scenes/direct_run_start.h"
#include "game/scenes/scene_indices.h"
#include "game/scenes/scenes.h"

using namespace ladderfall;

TEST(SceneArt, EverySceneAsksOnlyForArtTheSetHolds) {
    auto art =
        std::make_shared<engine::ArtSet>(engine::ArtSet::load(std::filesystem::path(LADDERFALL_ASSET_DIR) / "sprites"));
    engine::ArtSet::publish(art);
    // The title, and the run from its first floor, a key floor and the two boss floors, long
    // enough for each to place what it holds.
    struct Case {
        int scene;
        std::optional<int> floor;
    };
    for (const Case c : {Case{kHubScene, {}}, Case{kMainRunScene, 1}, Case{kMainRunScene, 20}, Case{kMainRunScene, 21},
                         Case{kMainRunScene, 30}, Case{kMainRunScene, 40}}) {
        engine::Harness h;
        registerScenes(h.engine());
        if (c.scene == kMainRunScene) requestDirectRunStart({c.floor, std::nullopt});
        h.load(c.scene);
        h.seconds(3);
    }
    EXPECT_TRUE(art->missing().empty()) << "asked for and not in the art: " << testing::PrintToString(art->missing());
}

TEST(SceneArt, ANameTheSetLacksIsAPlaceholderAndIsNoted) {
    const auto art = engine::ArtSet::fromSources({{"t.art", "palette\n  . none\nend\n"}});
    EXPECT_EQ(art.spriteOr("no/such", 20, 30)->name, "no/such");
    EXPECT_EQ(art.clipOrNull("no/clip"), nullptr);
    art.spriteOr("no/such");
    EXPECT_EQ(art.missing(), (std::vector<std::string>{"no/such", "no/clip"}));
}
