#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "content/GameContent.h"
#include "gameplay/LevelWorld.h"
#include "platform/visual/Camera.h"
#include "render/Frontend.h"
#include "render/OffscreenFront.h"

namespace {

using gf::render::Frontend;

// What the renderer leaves out to spare software GL must not change the picture: a real
// level drawn offscreen through the real renderer (SDL's offscreen driver, Mesa's software GL).

// Each view twice from the same state: once with everything, once leaving out the far ground
// under the floor and the sky the ground hides. Both must give the same picture, and the
// second must draw less.
TEST(DrawShortcutsTest, LeavingOutWhatTheGroundHidesChangesNoPixel) {
  InstallGameContent();
  LevelWorld level;
  Frontend front;
  if (!OpenOffscreen(front, *level.world.engine, 480, 270))
    GTEST_SKIP() << "no GL context here (SDL offscreen driver with Mesa)";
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

// A pop-up's dimming page (black at alpha 0.55 over the whole screen) is not blended over
// every pixel: the view and the HUD under it are drawn that much darker instead. A real
// level with its mission panel up, and again paused, looks the same both ways to within two
// steps of 8-bit colour (the blended page rounds once more).
TEST(DrawShortcutsTest, APopUpsDimmingPageDrawnIntoWhatItCoversLooksTheSame) {
  InstallGameContent();
  LevelWorld level;
  Frontend front;
  if (!OpenOffscreen(front, *level.world.engine, 480, 270))
    GTEST_SKIP() << "no GL context here (SDL offscreen driver with Mesa)";
  level.world.WriteLevel(1, "levelno 1\nTgcount 1\nbtscount 6\ntime 3600\nbullets 7\nobject BottleBlue 0 1.2 10\n");
  SceneManager::LoadScene("Level1");
  level.Frames(2);
  gf::render::Renderer& renderer = front.renderer();
  auto compare = [&](const char* what) {
    SCOPED_TRACE(what);
    renderer.SetFoldShades(false);
    renderer.DrawFrame();
    const Picture blended = renderer.ReadPixels();
    EXPECT_FALSE(renderer.stats().shadeFolded);
    renderer.SetFoldShades(true);
    renderer.DrawFrame();
    const Picture folded = renderer.ReadPixels();
    EXPECT_TRUE(renderer.stats().shadeFolded);
    ASSERT_EQ(blended.rgba.size(), folded.rgba.size());
    int worst = 0;
    for (size_t i = 0; i < blended.rgba.size(); ++i)
      worst = std::max(worst, std::abs(blended.rgba[i] - folded.rgba[i]));
    EXPECT_LE(worst, 2);
  };
  GameObject* mission = GameObject::Find("MissionShade");
  ASSERT_TRUE(mission && mission->activeInHierarchy());
  compare("the mission panel");
  if (GameObject* panel = GameObject::Find("MissionPanel"))
    if (auto* popUp = panel->GetComponent<TargetPopUp>()) popUp->ClosePopUp();
  level.world.Seconds(0.6);
  renderer.DrawFrame();
  EXPECT_FALSE(renderer.stats().shadeFolded) << "nothing dims the level once the panel is closed";
  GameObject* pause = GameObject::Find("Pausebutton");
  ASSERT_TRUE(pause && pause->GetComponent<ScreenPicture>());
  const Rect r = pause->GetComponent<ScreenPicture>()->GetScreenRect();
  const Vector2 at(r.x + r.width / 2, r.y + r.height / 2);
  LevelWorld::Touch(0, TouchPhase::Began, at);
  level.Frames(1);
  LevelWorld::Touch(0, TouchPhase::Ended, at);
  level.world.Seconds(0.6);
  ASSERT_TRUE(GameObject::Find("PauseShade"));
  compare("paused");
  front.Detach();
  front.Close();
}

// The low-time alert in a real level with little time left: its red wash (drawn from the
// painting's curve) reddens the screen's edges and corners, and leaves the middle as it is.
TEST(DrawShortcutsTest, TheLowTimeAlertWashesTheLevelsEdgesAndLeavesItsMiddle) {
  InstallGameContent();
  LevelWorld level;
  Frontend front;
  const int w = 480, h = 270;
  if (!OpenOffscreen(front, *level.world.engine, w, h))
    GTEST_SKIP() << "no GL context here (SDL offscreen driver with Mesa)";
  level.Start("object BottleBlue 0 1.2 10\n", 3, 6, 420);
  level.Frames(2);
  GameObject* alert = GameObject::Find("AlertImage");
  ASSERT_TRUE(alert && alert->GetComponent<ScreenPicture>());
  ASSERT_TRUE(alert->GetComponent<ScreenPicture>()->enabled()) << "seven seconds left: the alert is on";
  gf::render::Renderer& renderer = front.renderer();
  renderer.DrawFrame();
  const Picture on = renderer.ReadPixels();
  alert->GetComponent<ScreenPicture>()->SetEnabled(false);
  renderer.DrawFrame();
  const Picture off = renderer.ReadPixels();
  // Red gained minus blue gained at a point (x, y from the top-left, in pixels).
  auto redder = [&](int x, int y) {
    const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
    return (int(on.rgba[i]) - int(off.rgba[i])) - (int(on.rgba[i + 2]) - int(off.rgba[i + 2]));
  };
  EXPECT_EQ(redder(w / 2, h / 2), 0);
  EXPECT_EQ(redder(w / 2 + 40, h / 2 - 20), 0) << "inside the clear middle";
  EXPECT_GT(redder(2, h / 2), 10) << "the left edge";
  EXPECT_GT(redder(w - 3, h / 2 + 30), 10) << "the right edge";
  EXPECT_GT(redder(w / 2, h - 3), 10) << "the bottom edge";
  EXPECT_GT(redder(3, 3), 10) << "a corner";
  front.Detach();
  front.Close();
}

}  // namespace
