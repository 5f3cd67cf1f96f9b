#include <gtest/gtest.h>

#include <string>

#include "core/GameTestWorld.h"
#include "core/Loading.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace glimmerfold;

namespace {

class LoadingTest : public ::testing::Test {
 protected:
  GameTestWorld world;

  // Opens the loading scene; returns once its first frame has run.
  Loading& Open() {
    SceneManager::LoadScene("LoadingScene");
    world.Frames(2);
    EXPECT_EQ(world.Scene(), "LoadingScene");
    return *GameObject::Find("Loading")->GetComponent<Loading>();
  }
  std::string Label() const { return GameObject::Find("Percenttext")->GetComponent<Text>()->text; }
};

TEST_F(LoadingTest, BarReachesHundredOnlyAfterTheNinetyEighthStepAndTheSceneAppearsLater) {
  Loading::LevelToLoad = "ResultScene";  // ready at once; the bar still takes its time
  Loading& loading = Open();
  const int startFrame = Time::frameCount();  // step 1 ran in this frame
  int step98 = -1, shownHundred = -1, arrived = -1;
  while (Time::frameCount() < 400) {
    world.Frames(1);
    if (world.Scene() != "LoadingScene") {
      arrived = Time::frameCount();
      break;
    }
    int pct = loading.RandomNumForLoad;
    EXPECT_TRUE(pct <= 98 || pct == 100) << "frame " << Time::frameCount() << ": " << pct;
    if (pct == 98) step98 = Time::frameCount();
    if (Label() == "Loading 100%" && shownHundred < 0) shownHundred = Time::frameCount();
  }
  // The 98th step comes about 4.85 s after the start; the next frame jumps to 100, the one
  // after shows it and allows the scene, which appears at the end of the next.
  EXPECT_NEAR((step98 - startFrame) / 60.0, 4.85, 1.5 / 60);
  EXPECT_EQ(shownHundred, step98 + 2);
  EXPECT_EQ(arrived, shownHundred + 1);
  EXPECT_EQ(world.Scene(), "ResultScene");
}

TEST_F(LoadingTest, LabelAndBarFollowThePercentage) {
  Loading::LevelToLoad = "ResultScene";
  Loading& loading = Open();
  world.Seconds(1);
  int pct = loading.RandomNumForLoad;
  EXPECT_GT(pct, 15);
  EXPECT_LT(pct, 25);
  EXPECT_EQ(Label(), "Loading " + std::to_string(pct) + "%");
  EXPECT_FLOAT_EQ(GameObject::Find("LoadingBar")->GetComponent<Image>()->fillAmount, float(pct) * 0.01f);
}

TEST_F(LoadingTest, NoTargetMeansMenu) {
  Open();
  EXPECT_EQ(Loading::LevelToLoad, "Menu");
  EXPECT_TRUE(world.Until("Menu", 6));
  EXPECT_EQ(Loading::LevelToLoad, "Menu");  // never cleared
}

TEST_F(LoadingTest, RefusedLevelGoesToTheMenuInsteadOfWaitingForever) {
  world.WriteLevel(1, "levelno 1\nTgcount 1\nbtscount x\n");
  Loading::LevelToLoad = "Level1";
  Open();
  EXPECT_TRUE(world.Until("Menu", 7));
  EXPECT_TRUE(world.Logged("Level1.txt:3: expected a whole number for btscount, found 'x'"));
  EXPECT_TRUE(world.Logged("Loading: the scene 'Level1' could not be opened; going to Menu instead"));
}

}  // namespace
