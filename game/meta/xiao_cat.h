#pragma once
// The kitten: in the hub it wanders between its points, licks, shakes its head and plays,
// and once won and set to follow it trots after the hero, in the hub and (as a copy made
// when a run starts) on every floor. It also decides whether a dying enemy leaves food.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/services/random.h"

namespace engine {
class Animator;
class Collider;
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace ladderfall {

class XiaoCat : public engine::Component {
public:
    /// The cat follows the hero; lives until the game closes, read back from the follow
    /// file when the cat's panel starts.
    inline static bool gensui = false;

    engine::Ref<engine::SceneObject> Player;  ///< the hero (found by name when not set)
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> image;                ///< the hint over the cat
    engine::Ref<engine::Text> text;                           ///< its name over the cat
    std::vector<engine::Ref<engine::SceneObject>> allRunPos;  ///< where it wanders
    engine::Ref<engine::SceneObject> food_Text;               ///< text mirrored with the cat so it stays readable
    float speed = 1.2f;
    float time = 0;
    bool isjingzhi = false;
    bool isNowRun = false;
    bool jz = false;
    int sj = 0;
    int sjPos = 0;

    /// Whether a dying enemy drops cat food: past floor 8, one death in 25.
    static bool dropMoaliang();
    /// The drop itself: food at the enemy's place when dropMoaliang says so.
    static void dropAt(engine::SceneObject& enemy, const std::string& maoliang);

    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void follow(float dt);
    void wander(float dt);
    void faceX(float towardX);
    void setRun(bool run);
    void showHint(bool shown);

    // The kitten's idle acts draw from a stream of their own: a cat in the corner must not
    // change what the king, the knight or a meow draws next.
    engine::Random draws_{0x6d616f};
};

}  // namespace ladderfall
