#pragma once
// The exit ladder. It rises at a random spot once a floor is cleared (or a boss falls);
// touching it takes the hero one floor up. Cycle: ready → raised → taken (hiding 0.5 s) → ready.
// A hero already standing where it rises is on it too: he goes up without a step off and on.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

namespace ladderfall {

class GO_Next : public engine::Component {
public:
    inline static GO_Next* Go_next = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> trs;  ///< where the ladder may appear
    bool tizi = true;                                   ///< ready to be raised
    bool isTiziAnim = false;                            ///< the raise is running
    engine::Ref<engine::SceneObject> TYXC;              ///< the violin clown, hidden when its floor is left
    bool istyxc = false;
    bool CanNext = true;  ///< touching takes the hero up

    void onCreate() override;
    void onDestroy() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// Raises the ladder after a cleared floor; does nothing unless it is ready.
    void DoTizi();
    /// Raises the ladder after a boss falls, unguarded.
    void DoTizi_Boos(bool istiyxs);

private:
    void raise();
    void takeExit();
    // The hero inside the volume while it led nowhere (hidden, or going down under him):
    // no touch comes while he stays, so the raised ladder takes him itself.
    engine::Ref<engine::Collider> heroInside_;
};

}  // namespace ladderfall
