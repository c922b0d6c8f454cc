#pragma once
// The special encounter: the hero and the camera glide to the arena, the curtain banner
// announces "遭遇战", six enemies of one kind come (the floor generator places and
// watches them), and once they are gone both glide back, the banner says "清除完成"
// and the ladder rises. The same curtain announces the silver-coin shop.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/ui/image.h"

namespace ladderfall {

class TeShuRoom : public engine::Component {
public:
    inline static TeShuRoom* instance = nullptr;
    /// A glide is running: the hero's movement input is ignored meanwhile.
    inline static bool zhuanyiAnim = false;

    static constexpr float kBannerShown = 459;
    static constexpr float kBannerHidden = 633;

    engine::Ref<engine::Image> mubu;           ///< the curtain banner; its first child holds the text
    engine::Ref<engine::SceneObject> posGame;  ///< where the hero stands in the arena
    engine::Ref<engine::SceneObject> player;   ///< the hero
    engine::Ref<engine::SceneObject> cream;    ///< the camera
    engine::Ref<engine::SceneObject> Fix_joy;
    /// Where the hero and the camera come back to in the main room.
    engine::Vec3 backPlayer{-2.88f, -0.47f, 0};
    engine::Vec3 backCamera{-1, 0, -10};

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

    /// The encounter begins 1 s later.
    void StartTeshuRoom();
    /// Places the encounter's enemies (the floor generator does).
    void createEnemy();
    /// Back to the main room once the encounter's enemies are gone.
    void backZhuRoom();
    /// The curtain banner: down in 0.3 s, 1 s shown, up in 0.5 s.
    void DownMubu(const std::string& text);

private:
    engine::Sequence KaiChang();
    engine::Sequence createSoon();
    void glide(engine::Vec3 hero, engine::Vec3 camera, const char* banner, bool thenEnemies);
    void banner(const std::string& text, std::function<void()> gone);
    void showControls(bool shown);
};

}  // namespace ladderfall
