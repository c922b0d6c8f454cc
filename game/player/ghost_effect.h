#pragma once
// A trail of afterimages behind a moving sprite: a copy of the current frame every
// spawnTimeval seconds, fading out (or vanishing whole) over durationTime.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace ladderfall {

class GhostEffect : public engine::Component {
public:
    bool openGhoseEffect = false;                      ///< editor: afterimages are made
    bool openFade = false;                             ///< editor: they fade out (else vanish whole)
    float durationTime = 0;                            ///< editor: an afterimage's life in seconds
    float spawnTimeval = 0;                            ///< editor: seconds between afterimages
    float spawnTimer = 0;                              ///< seconds since the last afterimage
    engine::Color ghostColor = engine::Color::white(); ///< editor: tint and starting alpha
    int ghostSortingOrder = 0;                         ///< editor
    engine::Ref<engine::SpriteRenderer> sr;            ///< the source sprite, taken when created
    std::vector<engine::Ref<engine::SceneObject>> ghostList;  ///< the living afterimages

    void onCreate() override;
    void update() override;

private:
    void spawnGhost();
    void fadeGhosts();
};

}  // namespace ladderfall
