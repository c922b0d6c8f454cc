#pragma once
// The camera's rest position, its hit shake and its zoom switch.

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace ladderfall {

class Camera_Ctrl : public engine::Component {
public:
    inline static Camera_Ctrl* instance = nullptr;  ///< set on its first frame
    engine::Ref<engine::Camera> camera;
    engine::Vec3 camPOS{};  ///< the rest position shakes return to
    engine::Ref<engine::SceneObject> tiaoyueAndfangun;  ///< the interface group moved with the zoom
    bool a = false;  ///< the next zoom switch zooms out
    inline static bool startShake = false;
    inline static float seconds = 0;
    inline static bool started = false;
    inline static float quake = 0.2f;

    void onStart() override;
    void lateUpdate() override;
    void onDestroy() override;

    /// Shakes the camera for a seconds of game time at strength b.
    static void ShakeFor(float a, float b);
    void UpdatecamPos();
    /// Zooms out to size 8, or back in to 6.
    void dang();

private:
    engine::Sequence endShake(float after);
};

}  // namespace ladderfall
