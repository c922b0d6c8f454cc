#pragma once
// A spike field. While raised it strikes every enemy and the hero standing in its reach,
// each of them once per cycle; the spike clip starts a new cycle with qingkong and lowers
// the spikes with Set_False.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace ladderfall {

class 地刺 : public engine::Component {
public:
    std::uint32_t targetLayer = 0xFFFFFFFFu;                   ///< editor: what the spikes can touch
    float radius = 0.5f;                                       ///< editor: reach
    engine::Ref<engine::Animator> anim;                        ///< taken on the first frame
    std::vector<engine::Ref<engine::SceneObject>> list;        ///< struck in this cycle
    std::vector<engine::Ref<engine::Collider>> aroundObjects;  ///< the last scan

    /// A new strike cycle.
    void qingkong();
    /// Lowers the spikes (flag "Tri" false).
    void Set_False();
    /// 0.1 s later, one strike pass over the last scan.
    void Wait_Time_CanSee();

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void strike();
    engine::Sequence strikeLater();
};

}  // namespace ladderfall
