/*
 * Checks the level controller by writing a small level file, loading it and stepping frames, then
 * reading counters, HUD texts, scene names and stored preferences. StartLevel comes first; Play
 * then waits out the mission panel's freeze and closes the panel, so that the countdown runs. Game
 * events are mostly raised by calling the controller directly, with input injected for the back
 * key and the pause button. The countdown is in ticks, 60 to a second, and a default frame takes
 * one. Score, allowance and the result flags are static, so tests can read them after the level
 * scene has gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameTestWorld.h"
#include "core/PrefKeys.h"
#include "gameplay/GameManager.h"
#include "gameplay/MissionText.h"
#include "gameplay/PauseGame.h"
#include "gameplay/TargetPopUp.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/services/Input.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/Text.h"

using namespace glimmerfold;

namespace {

class GameManagerTest : public ::testing::Test {
 protected:
  GameTestWorld world;

  // Level 1 with these counters and one plain target per Tgcount.
  GameManager& StartLevel(int tgcount = 2, int btscount = 5, int time = 3600, int level = 1) {
    std::string text = "levelno " + std::to_string(level) + "\nTgcount " + std::to_string(tgcount) + "\nbtscount " +
                       std::to_string(btscount) + "\ntime " + std::to_string(time) + "\nbullets " +
                       std::to_string(btscount + 1) + "\n";  // the allowance a level file gives
    // Targets stand one unit apart along x, starting at 0, so no two share a place.
    for (int i = 0; i < tgcount; ++i) text += "object TestTarget " + std::to_string(i) + " 0.35 9\n";
    world.WriteLevel(level, text);
    SceneManager::LoadScene("Level" + std::to_string(level));
    world.Frames(1);  // built and awake at the end of this frame
    EXPECT_EQ(world.Scene(), "Level" + std::to_string(level));
    return Controller();
  }
  // Looked up again on each call, because a reload builds the level anew and a reference kept from
  // before it would belong to the old scene.
  GameManager& Controller() { return *GameObject::Find("GameManager")->GetComponent<GameManager>(); }
  // Past the half-second freeze, mission panel closed: the level runs.
  void Play() {
    // 0.6 s is past the half-second freeze, so the clock must stand still here. A failed ASSERT
    // returns from this helper alone: the test is marked failed, but its remaining lines still
    // run.
    world.Seconds(0.6);
    ASSERT_EQ(Time::timeScale, 0.f);
    Panel().ClosePopUp();
  }
  TargetPopUp& Panel() { return *GameObject::FindObjectOfType<TargetPopUp>(); }
  // Taken from the controller's own reference, because GameObject::Find does not return hidden
  // objects and the page starts hidden.
  GameObject* PausePage() { return Controller().pausePageCanvas.get(); }
  std::string TextOf(const char* name) { return GameObject::Find(name)->GetComponent<Text>()->text; }
  bool AlertOn() {
    GameObject* alert = GameObject::Find("AlertImage");
    return alert->GetComponent<ScreenPicture>()->enabled() && alert->GetComponent<AudioSource>()->enabled();
  }
};

TEST_F(GameManagerTest, StartFillsTheHudAndTheAllowance) {
  StartLevel(3, 7, 3600);
  world.Frames(1);
  GameManager& gm = Controller();
  EXPECT_EQ(GameManager::instance.get(), &gm);
  // The allowance comes from the file's bullets value, which StartLevel writes as btscount + 1: 7
  // on the HUD gives 8 here.
  EXPECT_EQ(GameManager::bulletcount, 8);
  EXPECT_EQ(TextOf("TargetText"), "3");
  EXPECT_EQ(TextOf("BulletText"), "7");
  EXPECT_EQ(TextOf("ScoreText"), "0");
  EXPECT_EQ(TextOf("TimeText"), "59");  // 3599 ticks after the first frame
  EXPECT_FALSE(PausePage()->activeSelf());
  EXPECT_EQ(GameObject::Find("transp"), nullptr);  // hidden
  EXPECT_TRUE(GameObject::Find("RuntimeCanvas(Clone)"));
}

TEST_F(GameManagerTest, LevelFreezesAtHalfASecondUnderTheMissionPanel) {
  StartLevel(4, 9, 1800);
  world.Frames(2);
  EXPECT_FALSE(GameObject::Find("HUD"));  // hidden under the panel
  EXPECT_EQ(TextOf("targetTxt"), "4");
  EXPECT_EQ(TextOf("bulletTxt"), "9");
  // Ticks divided by 60 and truncated: 1800 less the first frame or two still gives 29, as does
  // any count from 1740 to 1799.
  EXPECT_EQ(TextOf("timeTxt"), "29");
  world.Seconds(0.5);
  EXPECT_EQ(Time::timeScale, 0.f);
  const int frozenAt = Controller().time;
  world.Seconds(2);
  EXPECT_EQ(Controller().time, frozenAt);
  Panel().ClosePopUp();
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_TRUE(GameObject::Find("HUD"));
  EXPECT_FALSE(GameObject::Find("MissionPanel"));
}

TEST_F(GameManagerTest, ClosingThePanelEarlyCancelsTheFreeze) {
  StartLevel();
  world.Frames(5);
  Panel().ClosePopUp();
  EXPECT_EQ(Time::timeScale, 1.f);
  // The five frames before the close last about 0.08 s, so this wait runs past the moment the
  // freeze was due. A freeze left pending would show as a scale of 0.
  world.Seconds(0.5);
  EXPECT_EQ(Time::timeScale, 1.f);
}

TEST_F(GameManagerTest, LowTimeAlertFiresOnTheFirstFrameAtOrBelow599) {
  struct Case {
    int time;
    bool alertAfterFirstFrame;
  };
  // 599 is the threshold. A start at 600 must stay without the alert after its first frame, even
  // though that frame's tick brings the count down to 599.
  for (Case c : {Case{599, true}, Case{600, false}, Case{30, true}}) {
    GameTestWorld::ResetRunState();
    StartLevel(2, 5, c.time);
    world.Frames(1);
    EXPECT_EQ(Controller().Alerted, c.alertAfterFirstFrame) << c.time;
    EXPECT_EQ(AlertOn(), c.alertAfterFirstFrame) << c.time;
    // Leaving for the menu ends this level, so the next case loads Level1 from its rewritten file.
    SceneManager::LoadScene("Menu");
    world.Frames(1);
  }
}

TEST_F(GameManagerTest, AddedTimeShowsEightOrNineMoreSecondsAndTheAlertStays) {
  StartLevel(2, 5, 599);
  world.Frames(1);
  ASSERT_TRUE(AlertOn());
  GameManager& gm = Controller();
  const int before = gm.time / 60;
  gm.increaseTime();
  const int after = std::stoi(TextOf("TimeText"));
  // About 598 ticks are left, so before is 9 and the text must read 17 or 18. Truncation to whole
  // seconds makes the same bonus show as either step. Even 17 seconds is at least 1020 ticks, so
  // the alert checked below stays on well above its threshold.
  EXPECT_TRUE(after - before == 8 || after - before == 9) << before << " -> " << after;
  world.Frames(1);
  EXPECT_TRUE(gm.Alerted);
  EXPECT_TRUE(AlertOn());
}

TEST_F(GameManagerTest, CountdownPassesZeroOnceAndFailsByTimeHalfASecondLater) {
  StartLevel(2, 5, 3600);
  Play();
  GameManager& gm = Controller();
  gm.time = 3;
  world.Frames(3);
  EXPECT_EQ(gm.time, 0);
  world.Frames(10);
  // The count goes on below zero while the failure is pending. Ten frames are about 0.17 s, so the
  // level is still loaded.
  EXPECT_LT(gm.time, 0);
  EXPECT_EQ(TextOf("TimeText"), "0");  // -10 / 60 truncates to 0
  EXPECT_EQ(world.Scene(), "Level1");
  EXPECT_TRUE(world.Until("ResultScene", 0.5));
  EXPECT_TRUE(MenuCs::fromLevelFailed);
  EXPECT_FALSE(MenuCs::fromLevelComplete);
}

TEST_F(GameManagerTest, HudBulletsStopAtZeroWhileTheAllowanceGoesNegative) {
  StartLevel(2, 1, 3600);
  Play();
  GameManager& gm = Controller();
  // The HUD count goes 1, 0, 0, 0 while the allowance goes 2, 1, 0, -1, so the two must not be
  // treated as one counter.
  gm.ReduceBullets();
  gm.ReduceBullets();
  gm.ReduceBullets();
  EXPECT_EQ(gm.btscount, 0);
  EXPECT_EQ(GameManager::bulletcount, -1);
  EXPECT_EQ(TextOf("BulletText"), "0");
  // No bullets and targets left: failed by bullets half a second after the check.
  EXPECT_TRUE(world.Until("ResultScene", 0.7));
  EXPECT_TRUE(MenuCs::fromLevelFailed);
  EXPECT_TRUE(world.Logged("fail"));
}

TEST_F(GameManagerTest, BonusesAndScore) {
  StartLevel(2, 3, 3600);
  Play();
  GameManager& gm = Controller();
  gm.IncreaseBullets();
  gm.IncreaseScore();
  gm.IncreaseScorebybonus();
  // The bullet bonus adds two to both counters: 3 to 5 on the HUD and 4 to 6 in the allowance.
  EXPECT_EQ(gm.btscount, 5);
  EXPECT_EQ(GameManager::bulletcount, 6);
  EXPECT_EQ(TextOf("BulletText"), "5");
  EXPECT_EQ(GameManager::score, 40);
  EXPECT_EQ(TextOf("ScoreText"), "40");
}

TEST_F(GameManagerTest, EachTargetShowsThePlusTenPopForASecond) {
  StartLevel(3, 5, 3600);
  Play();
  Controller().DecreaseTgcount();
  EXPECT_EQ(TextOf("TargetText"), "2");
  EXPECT_EQ(TextOf("ScorePopText"), "+ 10");
  // 0.9 s and then 1.1 s bracket the one-second life of the pop, which leaves room for frame
  // rounding.
  world.Seconds(0.9);
  EXPECT_TRUE(GameObject::Find("ScorePopText"));
  world.Seconds(0.2);
  EXPECT_FALSE(GameObject::Find("ScorePopText"));
}

TEST_F(GameManagerTest, CompletionUnlocksOnlyFromTheHighestLevelAndOnlyOnce) {
  struct Case {
    int selected, unlocked, after;
  };
  // Level1 is the scene in each case, so the unlock follows selectedLevel and not the loaded
  // level. Replaying 3 with 5 unlocked changes nothing, finishing 5 opens 6, and a selection of 6
  // also ends at 6.
  for (Case c : {Case{3, 5, 5}, Case{5, 5, 6}, Case{6, 5, 6}}) {
    // The reset comes first, so that the preference and the selection set below are what the level
    // starts with.
    GameTestWorld::ResetRunState();
    PrefStore::SetInt(PrefKeys::unlockedLevels, c.unlocked);
    LevelSelectionCs::selectedLevel = c.selected;
    StartLevel(1, 1, 3600);
    Play();
    GameManager& gm = Controller();
    gm.ReduceBullets();  // last bullet: the completion is also scheduled a second after
    gm.DecreaseTgcount();
    gm.LevelCompleted();  // handled twice before the scene changes
    EXPECT_TRUE(world.Until("ResultScene", 0.2));
    EXPECT_EQ(PrefStore::GetInt(PrefKeys::unlockedLevels), c.after) << c.selected << " of " << c.unlocked;
    EXPECT_TRUE(MenuCs::fromLevelComplete);
    // The page menu's levels leave the theme-1 count alone (only a level started from theme 1 raises it).
    EXPECT_EQ(PrefStore::GetInt(PrefKeys::UnlockTheme1), 0);
  }
}

TEST_F(GameManagerTest, CompletionBeatsAPendingFailure) {
  StartLevel(1, 1, 3600);
  Play();
  GameManager& gm = Controller();
  gm.ReduceBullets();  // no bullets left: a failure is due half a second after the next frame
  gm.DecreaseTgcount();
  // The 0.3 s limit is shorter than the failure's half second, so reaching the result scene in
  // time shows that completion did not wait for it.
  EXPECT_TRUE(world.Until("ResultScene", 0.3));
  EXPECT_TRUE(MenuCs::fromLevelComplete);
  EXPECT_FALSE(MenuCs::fromLevelFailed);
  EXPECT_TRUE(world.Logged("Completed"));
}

TEST_F(GameManagerTest, CharacterHitFailsToTheMenuThreeSecondsLater) {
  StartLevel();
  Play();
  Controller().LevelFailedCall();
  // This failure has its own delay and goes to Menu, not ResultScene; 2.9 s and then up to 0.2 s
  // more bracket the three seconds.
  world.Seconds(2.9);
  EXPECT_EQ(world.Scene(), "Level1");
  EXPECT_TRUE(world.Until("Menu", 0.2));
  EXPECT_TRUE(MenuCs::fromLevelFailed);
}

TEST_F(GameManagerTest, BackKeyIsIgnoredUnderThePanelAndThePausePage) {
  StartLevel();
  world.Seconds(0.6);  // frozen under the panel
  Input::InjectBack();
  world.Frames(3);
  EXPECT_FALSE(PausePage()->activeSelf());

  Panel().ClosePopUp();
  // The same key now opens the pause page, which shows that the panel was what held it back
  // before.
  Input::InjectBack();
  world.Frames(3);
  EXPECT_TRUE(PausePage()->activeSelf());
  EXPECT_EQ(Time::timeScale, 0.f);
  EXPECT_FALSE(GameObject::Find("HUD"));

  Input::InjectBack();  // on the pause page: nothing more happens
  world.Frames(3);
  EXPECT_TRUE(PausePage()->activeSelf());
  Controller().Resume();
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_FALSE(PausePage()->activeSelf());
  EXPECT_TRUE(GameObject::Find("HUD"));
}

TEST_F(GameManagerTest, PauseButtonWorksWheneverItIsShown) {
  StartLevel();
  Play();
  Rect r = GameObject::Find("Pausebutton")->GetComponent<ScreenPicture>()->GetScreenRect();
  Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
  // Press and release are queued together at the button's centre; two frames let each be handled
  // in its own frame.
  Input::InjectTouch(0, TouchPhase::Began, centre);
  Input::InjectTouch(0, TouchPhase::Ended, centre);
  world.Frames(2);
  EXPECT_TRUE(PausePage()->activeSelf());
  EXPECT_EQ(Time::timeScale, 0.f);
}

TEST_F(GameManagerTest, PausePageButtonsGoThroughTheLoadingScene) {
  StartLevel();
  Play();
  Controller().GamePause();
  // Both buttons must set the time scale back to 1, since the pause left it at 0, and name the
  // scene that the loading scene opens next.
  PausePage()->GetComponent<PauseGame>()->RestartGame();
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_EQ(Loading::LevelToLoad, "Level1");
  world.Frames(1);
  EXPECT_EQ(world.Scene(), "LoadingScene");

  ASSERT_TRUE(world.Until("Level1", 6));
  // One more frame lets the reloaded level wake before its new controller is paused.
  world.Frames(1);
  Controller().GamePause();
  PausePage()->GetComponent<PauseGame>()->GoToHome();
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_EQ(Loading::LevelToLoad, "Menu");
  world.Frames(1);
  EXPECT_EQ(world.Scene(), "LoadingScene");
}

TEST_F(GameManagerTest, ScreenPicturesAreStretchedFromTheDesignPage) {
  // Set before the level loads, because the pictures are stretched to the screen size found at
  // that time.
  Screen::SetSize(1920, 1080);
  StartLevel();
  world.Frames(1);
  auto inset = [](const char* name) { return GameObject::Find(name)->GetComponent<ScreenPicture>()->pixelInset; };
  EXPECT_EQ(inset("shoot-button"), (Rect{0, 0, 237, 255}));
  EXPECT_EQ(inset("TopImage"), (Rect{0, 0, 1920, 264}));
  EXPECT_EQ(inset("touchpad"), (Rect{0, 0, 1050, 1200}));
  EXPECT_EQ(inset("Pausebutton"), (Rect{0, 0, 150, 150}));
  // 1.2 times the screen each way (2304 = 1.2 × 1920, 1296 = 1.2 × 1080), offset by half a screen.
  // It is read through the controller because the object is hidden.
  EXPECT_EQ(Controller().transp->pixelInset, (Rect{-960, -540, 2304, 1296}));
  EXPECT_EQ(inset("AlertImage"), (Rect{0, 0, 1920, 1080}));  // under the controller: stretched once
}

TEST_F(GameManagerTest, MissionTitleSizeFollowsTheScreenWidth) {
  struct Case {
    int sizeForText, fontSize;
  };
  StartLevel();
  MissionText* title = GameObject::Find("MissionTitle")->GetComponent<MissionText>();
  // The size is the screen width divided by SizeForText, truncated: 1280 / 20 = 64 and 1280 / 7 =
  // 182.86, giving 182. Zero gives size 0 instead of a division.
  for (Case c : {Case{20, 64}, Case{7, 182}, Case{0, 0}}) {
    title->SizeForText = c.sizeForText;
    title->Start();
    EXPECT_EQ(title->gameObject().GetComponent<Text>()->fontSize, c.fontSize) << c.sizeForText;
    EXPECT_EQ(title->gameObject().GetComponent<Text>()->text, "MISSION");
  }
}

}  // namespace
