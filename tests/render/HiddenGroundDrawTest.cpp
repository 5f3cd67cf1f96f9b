#include <gtest/gtest.h>

#include <string>

#include "content/GameContent.h"
#include "gameplay/LevelWorld.h"
#include "platform/visual/Camera.h"
#include "render/Frontend.h"

namespace {

using gf::render::Frontend;

// A real level drawn offscreen through the real renderer, each view twice from the same
// state: once with everything, once leaving out the far ground under the floor and the sky
// the ground hides. Both must give the same picture, and the second must draw less.
TEST(HiddenGroundDrawTest, LeavingOutWhatTheGroundHidesChangesNoPixel) {
  InstallGameContent();
  LevelWorld level;
  Frontend front;
  Frontend::Options o;
  o.offscreen = true;
  o.width = 480;
  o.height = 270;
  o.audio = false;
  if (!front.Open(o)) GTEST_SKIP() << "no GL context here (SDL offscreen driver with Mesa)";
  front.Attach(*level.world.engine);
  level.Start("object BottleBlue 0 1.2 10\nobject Crate 3 0.5 12\n");
  level.Frames(2);
  gf::render::Renderer& renderer = front.renderer();

  struct View {
    const char* name;
    float yaw, pitch;  // degrees; a positive pitch looks down
    Vector3 from;      // where the camera stands (the level's own place for the first ones)
  };
  Transform& camera = Camera::main()->transform();
  const Vector3 home = camera.position();
  const View views[] = {
      {"ahead", 0, 0, home},
      {"ahead, looking down", 0, 35, home},
      {"to the side, looking down a little", 90, 12, home},
      {"back, looking up", 180, -30, home},
      {"down at the feet", 20, 80, home},
      // Off the floor: the floor hides nothing of the far ground from there.
      {"from beyond the floor's edge", -150, 15, Vector3(55, 1.6f, 10)},
      // High up: the far ground's rim is nearer the horizon.
      {"from high above", 45, 30, Vector3(0, 120, 0)},
  };
  int fewerTriangles = 0, fewerCells = 0;
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    level.look().rotationY = v.yaw;
    level.look().rotationX = v.pitch;
    level.Frames(1);
    camera.SetPosition(v.from);

    renderer.SetLeaveOutHidden(false);
    renderer.DrawFrame();
    const Picture all = renderer.ReadPixels();
    const auto whole = renderer.stats();
    renderer.SetLeaveOutHidden(true);
    renderer.DrawFrame();
    const Picture cut = renderer.ReadPixels();
    const auto lean = renderer.stats();

    ASSERT_EQ(all.rgba.size(), cut.rgba.size());
    size_t differing = 0;
    for (size_t i = 0; i < all.rgba.size(); ++i) differing += all.rgba[i] != cut.rgba[i];
    EXPECT_EQ(differing, 0u);
    EXPECT_LE(lean.triangles, whole.triangles);
    EXPECT_LE(lean.skyCells, whole.skyCells);
    fewerTriangles += lean.triangles < whole.triangles;
    fewerCells += lean.skyCells < whole.skyCells;
  }
  // Standing on the floor, the grass under it is left out; looking ahead or down, so is the
  // sky below the horizon.
  EXPECT_GE(fewerTriangles, 4);
  EXPECT_GE(fewerCells, 3);
  front.Detach();
  front.Close();
}

}  // namespace
