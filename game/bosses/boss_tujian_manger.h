#pragma once
// The boss catalogue in the hub: one page per boss ever beaten, with its portrait, its
// name and what the castle remembers of it, turned with previous and next. A page the
// player has not earned yet is shown locked; with no boss beaten the panel says how to
// fill it.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/persistence/save_records.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace ladderfall {

class BossTujianManger : public engine::Component {
public:
    engine::Ref<engine::Image> touXimage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> conText;
    std::vector<engine::SpriteRef> toux;  ///< [0] unknown, [1] the fallen knight, [2] the violin clown
    engine::Ref<engine::SceneObject> ZhuCard;
    int index = 0;
    engine::Ref<engine::Button> nextYe, shangYe, Close;
    int jiesuoNum = 0;
    BeatBosses beatBosses;

    /// The two bosses' lore, as their pages show it.
    static const std::string& knightLore();
    static const std::string& clownLore();

    void onStart() override;
    void onEnable() override;

    /// Shows a page: 0 the knight, 1 the clown, -2 a locked page, -1 none beaten yet.
    void updateView(int page);
    /// Tilts the card and fades the page out and back in.
    void ZhuCardAnim();
    void nextButton();

private:
    void previousPressed();
    void nextPressed();
    void closePressed();
};

}  // namespace ladderfall
