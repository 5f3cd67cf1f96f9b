#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "core/GameTestWorld.h"
#include "platform/object/SceneManager.h"
#include "render/Frontend.h"
#include "render/GlShader.h"

namespace {

using gf::render::Frontend;
using gf::render::GlShader;

// The game's own scenes through the real renderer offscreen (SDL's offscreen driver, Mesa's
// software GL): the menu first, then a level started from it, as a player gets there. The
// renderer builds a program the first time something is drawn with it, so the level's
// meshes meet programs the menu never needed. Skips when no GL context can be made.
class LaterSceneDrawTest : public ::testing::Test, public GameTestWorld {
 protected:
  void SetUp() override {
    InstallGameContent();
    Frontend::Options o;
    o.offscreen = true;
    o.width = 320;
    o.height = 180;
    o.audio = false;
    o.drawEveryFrame = false;  // only Drawn() draws, so each test frame is known
    if (!front.Open(o)) GTEST_SKIP() << "no GL context here (SDL offscreen driver with Mesa)";
    front.Attach(*engine);
  }
  void TearDown() override {
    front.Detach();
    front.Close();
  }
  Picture Drawn() {
    front.renderer().DrawFrame();
    return front.renderer().ReadPixels();
  }

  Frontend front;
};

TEST_F(LaterSceneDrawTest, ALevelAfterTheMenuBuildsItsProgramsWhenFirstDrawnAndDrawsAsOnLaterFrames) {
  SceneManager::LoadScene("Menu");
  ASSERT_TRUE(Until("Menu", 10));
  Frames(3);
  const int afterMenu = GlShader::linkedCount();
  const Picture menu = Drawn();

  const std::string level = LevelSelectionCs::DefaultLevelNames().at(0);
  LevelSelectionCs::selectedLevel = 1;
  Loading::LevelToLoad = level;
  SceneManager::LoadScene("LoadingScene");
  ASSERT_TRUE(Until(level, 20));
  Frames(3);
  const int beforeLevel = GlShader::linkedCount();
  const Picture first = Drawn();  // builds what the level draws and the menu did not
  EXPECT_GE(afterMenu, 1);
  EXPECT_GT(GlShader::linkedCount(), beforeLevel);
  EXPECT_GT(front.renderer().stats().instances, 0);
  const int built = GlShader::linkedCount();

  // The same frame again, every program ready: the same picture, and nothing more built.
  const Picture again = Drawn();
  EXPECT_EQ(GlShader::linkedCount(), built);
  ASSERT_EQ(first.rgba.size(), again.rgba.size());
  EXPECT_TRUE(first.rgba == again.rgba) << "the frame that built the programs differs from the next";
  EXPECT_FALSE(first.rgba == menu.rgba);
  for (const std::string& line : log) {
    EXPECT_EQ(line.find("is left out"), std::string::npos) << line;
    EXPECT_EQ(line.find("does not compile"), std::string::npos) << line;
  }
}

}  // namespace
