/*
 * Exercises the camera's two zoom states and its shake in a headless scene. CameraScene builds a
 * save store, a camera with its controller and the scene object that the zoom moves, then runs
 * half a second so that every test begins settled. The tests press the switch with dang or call
 * the static ShakeFor, let frames pass and compare the lens size, the group's place, the stored
 * value and the camera's distance from its rest position.
 */
#include "game/run/camera_ctrl.h"

#include <gtest/gtest.h>

#include "engine/headless/harness.h"
#include "engine/render/camera.h"
#include "game/persistence/save.h"

namespace ladderfall {
namespace {

struct CameraScene {
    engine::Harness h;
    engine::Engine& e = h.engine();
    Save* save = nullptr;
    engine::Camera* camera = nullptr;
    Camera_Ctrl* ctrl = nullptr;
    engine::SceneObject* group = nullptr;
    static constexpr engine::Vec3 kRest{-1, 0, -10};

    explicit CameraScene(bool storedZoomedOut = false) {
        // Both flags are static and outlive a scene, so a shake left running by one test would
        // otherwise carry over into the next.
        Camera_Ctrl::startShake = false;
        Camera_Ctrl::started = false;
        e.build([&] {
            save = &e.create("Save").add<Save>();
            group = &e.create("Jump and roll");
            engine::SceneObject& cam = e.create("Main Camera");
            cam.transform().setLocalPosition(kRest);
            camera = &cam.add<engine::Camera>();
            ctrl = &cam.add<Camera_Ctrl>();
            ctrl->tiaoyueAndfangun = group;
        });
        if (storedZoomedOut) save->save_Suofang(1);
        h.seconds(0.5);
    }
    engine::Vec3 at() const { return camera->transform().localPosition(); }
};

TEST(Camera_Ctrl, EveryWalkingSceneStartsZoomedInWhateverWasStored) {
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored zoomed out" : "stored zoomed in");
        CameraScene s(stored);
        EXPECT_EQ(Camera_Ctrl::instance, s.ctrl);
        EXPECT_FLOAT_EQ(s.camera->orthographicSize, 6);
        EXPECT_FLOAT_EQ(s.group->transform().localPosition().x, 829);
        EXPECT_EQ(s.save->load_Suofang(), "0");
        EXPECT_TRUE(s.ctrl->a);  // the next switch zooms out
        EXPECT_EQ(s.ctrl->camPOS, CameraScene::kRest);
    }
}

TEST(Camera_Ctrl, TheZoomSwitchGoesOutAndBackAndIsStored) {
    CameraScene s;
    s.ctrl->dang();
    s.h.seconds(0.5);
    EXPECT_FLOAT_EQ(s.camera->orthographicSize, 8);
    EXPECT_FLOAT_EQ(s.group->transform().localPosition().x, 521);
    EXPECT_EQ(s.save->load_Suofang(), "1");
    s.ctrl->dang();
    s.h.seconds(0.5);
    EXPECT_FLOAT_EQ(s.camera->orthographicSize, 6);
    EXPECT_FLOAT_EQ(s.group->transform().localPosition().x, 829);
    EXPECT_EQ(s.save->load_Suofang(), "0");
}

TEST(Camera_Ctrl, AShakeStaysNearTheRestPositionAndReturnsToIt) {
    CameraScene s;
    Camera_Ctrl::ShakeFor(0.3f, 0.09f);
    bool moved = false;
    // Twelve frames stay inside the 0.3 s shake, so startShake must still be set after the loop;
    // the 0.2 s that follow run past its end.
    for (int frame = 0; frame < 12; ++frame) {
        s.h.frames(1);
        // Each frame is an offset from the rest position, never from the last frame's place.
        EXPECT_LE(engine::distance(s.at(), CameraScene::kRest), 0.09f + 1e-5f);
        moved = moved || !(s.at() == CameraScene::kRest);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(Camera_Ctrl::startShake);
    s.h.seconds(0.2);
    EXPECT_FALSE(Camera_Ctrl::startShake);
    EXPECT_EQ(s.at(), CameraScene::kRest);
}

TEST(Camera_Ctrl, AHitDuringAShakeRestartsTheStrengthAndTheFirstEndStopsIt) {
    CameraScene s;
    // This shake has 0.3 s left when the second begins. One frame later the offset is already
    // bounded by 0.09, not 0.5, and about 0.15 s after that the shake is over, though the first
    // alone would still be running.
    Camera_Ctrl::ShakeFor(0.5f, 0.5f);
    s.h.seconds(0.2);
    Camera_Ctrl::ShakeFor(0.09f, 0.09f);
    s.h.frames(1);
    EXPECT_LE(engine::distance(s.at(), CameraScene::kRest), 0.09f + 1e-5f);
    s.h.seconds(0.15);  // the second shake's end comes first
    EXPECT_FALSE(Camera_Ctrl::startShake);
    EXPECT_EQ(s.at(), CameraScene::kRest);
}

TEST(Camera_Ctrl, ANewRestPositionIsWhereShakesReturn) {
    CameraScene s;
    s.camera->transform().setLocalPosition({30, 4, -10});
    // Without this call camPOS would keep the position from before the move, and the shake would
    // put the camera back there.
    s.ctrl->UpdatecamPos();
    Camera_Ctrl::ShakeFor(0.1f, 0.2f);
    s.h.seconds(0.3);
    EXPECT_EQ(s.at(), engine::Vec3(30, 4, -10));
}

}  // namespace
}  // namespace ladderfall
