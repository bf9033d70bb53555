// The farm camera's shaker: found below the camera manager, and the
// manager's shakes (which the game never starts) move the camera and put it back.
#include "tests/game/ui/farm/FarmTestSupport.h"

namespace {

using namespace farm_test;

class CameraShakeTest : public FarmTest {};

// The resting position is read before any shake and is the reference for every later check.
// Comparing transform addresses proves that the shaker sits on the gaming camera's own object.
TEST_F(CameraShakeTest, TheManagerFindsTheShakerAndItsShakesEndAtRest) {
    GameCamMgr* cams = GameCamMgr::S();
    ASSERT_NE(cams->shaker(), nullptr);
    engine::Transform& cam = cams->gamingCamera()->transform();
    EXPECT_EQ(&cams->shaker()->transform(), &cam);
    const engine::Vec3 rest = cam.local_position();
    advance(1);
    EXPECT_EQ(cam.local_position(), rest) << "an idle shaker leaves the camera alone";

    cams->ShakeExtraOnce(2, 15, 0.1f);
    step(3);
    EXPECT_NE(cam.local_position(), rest);
    // Half a second outlasts the one-off shake, which must then leave the shaker's list by itself.
    advance(0.5);
    EXPECT_EQ(cam.local_position(), rest);
    EXPECT_TRUE(cams->shaker()->shakes().empty());

    cams->StartShakeCam(2, 15, 0.1f);
    engine::CameraShakeInstance* held = cams->shakeInstance();
    ASSERT_NE(held, nullptr);
    advance(1);
    // A second start changes the held instance, taking its magnitude from 2 to 1, and adds no
    // other.
    cams->StartShakeCam(1, 5, 0.1f);
    EXPECT_EQ(cams->shakeInstance(), held) << "the running shake is retuned";
    EXPECT_EQ(held->magnitude, 1);
    cams->StopShakeCam(0.2f);
    advance(0.5);
    EXPECT_EQ(cam.local_position(), rest);
    EXPECT_EQ(cams->shaker()->shakes().size(), 1u) << "kept for the next start";
    // Stopping keeps the instance in the list, so CleanCam is what drops it. The list is read
    // after a step.
    cams->CleanCam();
    step();
    EXPECT_EQ(cams->shakeInstance(), nullptr);
    EXPECT_TRUE(cams->shaker()->shakes().empty());
}

}  // namespace
