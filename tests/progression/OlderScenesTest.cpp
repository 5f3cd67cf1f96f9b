// The older picture-based scenes, built by the game's own builders and driven by taps on
// their pictures: theme 1's pages, locks and rate prompt, the fixed themes, the older
// result scenes, and where a level started from a theme page ends.
#include <gtest/gtest.h>

#include <string>

#include "core/GameTestWorld.h"
#include "core/Loading.h"
#include "core/PrefKeys.h"
#include "engagement/RatePage.h"
#include "gameplay/GameManager.h"
#include "platform/object/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/Input.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/ScreenText.h"
#include "progression/SelectLevel.h"
#include "progression/SelectLevel1.h"
#include "progression/SelectLevel2.h"
#include "progression/ThemeRun.h"
#include "progression/levelComplete.h"

using namespace glimmerfold;

namespace {

// Scenes are loaded by name into a simulated game world and observed through their named pictures,
// the current scene and the stored preferences. Taps go in as touches, so the game's own hit
// testing decides what they reach, including hidden pictures and ones covered by a prompt.
class OlderScenesTest : public ::testing::Test {
 protected:
  GameTestWorld world;

  // The two frames let the scene change happen and its objects start before anything is looked at.
  // A failed ASSERT leaves only this helper; the test that called it carries on.
  void Load(const std::string& scene) {
    SceneManager::LoadScene(scene);
    world.Frames(2);
    ASSERT_EQ(world.Scene(), scene);
  }
  // Several objects may share a name; the first one that carries a ScreenPicture wins, and hidden
  // ones are found as well. Null means there is none.
  static ScreenPicture* Pic(const std::string& name) {
    for (GameObject* g : GameObject::AllObjects())
      if (g->name == name)
        if (auto* p = g->GetComponent<ScreenPicture>()) return p;
    return nullptr;
  }
  // A missing picture counts as not shown, so a false result does not tell missing from hidden.
  static bool Shown(const std::string& name) {
    ScreenPicture* p = Pic(name);
    return p && p->gameObject().activeInHierarchy();
  }
  // Presses and releases at the centre of the picture's rectangle, shown or not.
  void Tap(const std::string& name) {
    ScreenPicture* p = Pic(name);
    ASSERT_NE(p, nullptr) << name;
    Rect r = p->GetScreenRect();
    Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    // Press and release get a frame each, because both in the same frame could not be told apart
    // as separate phases.
    Input::InjectTouch(0, TouchPhase::Began, at);
    world.Frames(1);
    Input::InjectTouch(0, TouchPhase::Ended, at);
    world.Frames(1);
  }
  // Needs a loaded theme 1 page: front() on an empty result is undefined.
  static SelectLevel* Theme1() { return GameObject::FindObjectsOfType<SelectLevel>().front(); }
};

TEST_F(OlderScenesTest, Theme1OpensOnThePageOfTheUnlockedCountWithLocksFromTheNextTile) {
  PrefStore::SetInt(PrefKeys::UnlockTheme1, 15);
  Load("LevelSelection1");
  SelectLevel* s = Theme1();
  EXPECT_EQ(s->no, 2);
  // The page in use is the set at x = 0; the others are parked to the side, here set1 at 10.
  EXPECT_EQ(GameObject::Find("set2")->transform().position().x, 0.f);
  EXPECT_EQ(GameObject::Find("set1")->transform().position().x, 10.f);
  EXPECT_EQ(Pic("T1Levels(15)")->texture, s->SelectedLevelTex);
  EXPECT_EQ(Pic("T1Levels(14)")->texture, s->NormalTex);
  for (int n = 16; n <= 50; ++n) EXPECT_EQ(Pic("T1Levels(" + std::to_string(n) + ")")->texture, s->locktex) << n;
  EXPECT_TRUE(Shown("LevelsImages(15)"));
  EXPECT_FALSE(Shown("LevelsImages(14)"));
  EXPECT_EQ(SelectLevel::levelnum, 15);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::ClickedLevel), 15);
  EXPECT_TRUE(Shown("ContinueBtn"));
  EXPECT_FALSE(Shown("LockImageForLevel"));
}

// Pages hold ten levels, so 10 still opens page 1 and 11 opens page 2. A count of 0 is raised to 1
// and stored, since level 1 must be open. The arrows vanish at the first and the last page.
TEST_F(OlderScenesTest, PageChosenFromTheUnlockedCount) {
  const struct {
    int unlocked, page, stored;
  } cases[] = {{0, 1, 1}, {10, 1, 10}, {11, 2, 11}, {30, 3, 30}, {40, 4, 40}, {41, 5, 41}};
  for (const auto& c : cases) {
    PrefStore::SetInt(PrefKeys::UnlockTheme1, c.unlocked);
    Load("LevelSelection1");
    EXPECT_EQ(Theme1()->no, c.page) << c.unlocked;
    EXPECT_EQ(PrefStore::GetInt(PrefKeys::UnlockTheme1), c.stored) << c.unlocked;
    EXPECT_EQ(Shown("leftarrow"), c.page > 1) << c.unlocked;
    EXPECT_EQ(Shown("rightarrow"), c.page < 5) << c.unlocked;
  }
}

TEST_F(OlderScenesTest, ALockedTileIsChosenWithItsNoticeAndKeepsTheLock) {
  PrefStore::SetInt(PrefKeys::UnlockTheme1, 3);
  Load("LevelSelection1");
  Tap("T1Levels(5)");
  // Choosing a locked tile still records it in levelnum and in the preferences. What keeps it from
  // being started is the missing continue button.
  EXPECT_EQ(SelectLevel::levelnum, 5);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::ClickedLevel), 5);
  EXPECT_TRUE(Shown("LockImageForLevel"));
  EXPECT_FALSE(Shown("ContinueBtn"));
  EXPECT_EQ(Pic("T1Levels(5)")->texture, Theme1()->locktex);
  EXPECT_TRUE(Shown("LevelsImages(5)"));
  // An unlocked one takes the notice away again.
  Tap("T1Levels(2)");
  EXPECT_FALSE(Shown("LockImageForLevel"));
  EXPECT_TRUE(Shown("ContinueBtn"));
  EXPECT_EQ(Pic("T1Levels(2)")->texture, Theme1()->SelectedLevelTex);
}

TEST_F(OlderScenesTest, ATileOfALevelNotShippedYetShowsLockedWithANoticeAndNeverLoads) {
  // Every theme-1 level ships today; a build without level 47 is what a shorter one looks like.
  SceneManager::Unregister("Level47");
  // With 50 levels unlocked the count cannot be what locks tile 47, so the lock must come from the
  // scene that is not registered.
  PrefStore::SetInt(PrefKeys::UnlockTheme1, 50);
  Load("LevelSelection1");  // page 5, levels 41 to 50
  EXPECT_EQ(Pic("T1Levels(47)")->texture, Theme1()->locktex);
  Tap("T1Levels(47)");
  EXPECT_TRUE(Shown("LockImageForLevel"));
  EXPECT_FALSE(Shown("ContinueBtn"));
  EXPECT_NE(GameObject::Find("LockNoticeText")->GetComponent<ScreenText>()->text.find("COMING SOON"),
            std::string::npos);
  Theme1()->levelnum = 47;  // even asked for directly, it never loads
  Theme1()->LoadNextLevel();
  world.Frames(2);
  EXPECT_EQ(world.Scene(), "LevelSelection1");
}

TEST_F(OlderScenesTest, ArrowsTurnPagesAndStopAtTheEnds) {
  PrefStore::SetInt(PrefKeys::UnlockTheme1, 1);
  Load("LevelSelection1");
  Tap("leftarrow");  // hidden on page 1
  world.Seconds(0.3);
  EXPECT_EQ(Theme1()->no, 1);
  // Four turns lead from page 1 to page 5; the two spare rounds find the arrow hidden and change
  // nothing. The 0.3 s gives each turn time to finish before the next tap.
  for (int i = 0; i < 6; ++i) {
    if (Shown("rightarrow")) Tap("rightarrow");
    world.Seconds(0.3);
  }
  EXPECT_EQ(Theme1()->no, 5);
  EXPECT_EQ(GameObject::Find("set5")->transform().position().x, 0.f);
  EXPECT_FALSE(Shown("rightarrow"));
  Tap("rightarrow");  // hidden on page 5
  world.Seconds(0.3);
  EXPECT_EQ(Theme1()->no, 5);
  Tap("leftarrow");
  world.Seconds(0.3);
  EXPECT_EQ(Theme1()->no, 4);
}

TEST_F(OlderScenesTest, RatePromptAtFourAndTenUntilRated) {
  // The prompt belongs to counts 4 and 10 alone, and a stored click on the rate button silences it
  // even there.
  const struct {
    int unlocked, clicked;
    bool shown;
  } cases[] = {{4, 0, true}, {10, 0, true}, {5, 0, false}, {4, 1, false}};
  for (const auto& c : cases) {
    PrefStore::SetInt(PrefKeys::UnlockTheme1, c.unlocked);
    PrefStore::SetInt(PrefKeys::IsClickedRate, c.clicked);
    Load("LevelSelection1");
    EXPECT_EQ(GameObject::Find("RateItObj") != nullptr, c.shown) << c.unlocked << "/" << c.clicked;
  }
  PrefStore::SetInt(PrefKeys::UnlockTheme1, 4);
  PrefStore::SetInt(PrefKeys::IsClickedRate, 0);
  Load("LevelSelection1");
  world.Seconds(0.3);
  ASSERT_TRUE(Shown("RateBtn"));
  // While it is up the tiles do not answer.
  Tap("T1Levels(2)");
  // The page opened with level 4 chosen, the unlocked count, and the tap on tile 2 must not have
  // replaced it.
  EXPECT_EQ(SelectLevel::levelnum, 4);
  Tap("RateBtn");
  EXPECT_EQ(Application::openedUrls().back(), "market://details?id=com.quorvane.glimmerfold");
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::IsClickedRate), 1);
  EXPECT_EQ(GameObject::Find("RateItObj"), nullptr);

  // With the framework's rate prompt alive, the rate button opens it instead.
  PrefStore::SetInt(PrefKeys::IsClickedRate, 0);
  Load("LevelSelection1");
  GameObject* framework = GameObject::Create("RatePage");
  framework->AddComponent<RatePage>();
  world.Seconds(0.3);
  const size_t links = Application::openedUrls().size();
  Tap("RateBtn");
  EXPECT_TRUE(framework->activeInHierarchy());
  // An unchanged number of opened links shows that the framework's prompt took the place of the
  // store page. The click is stored either way.
  EXPECT_EQ(Application::openedUrls().size(), links);
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::IsClickedRate), 1);
}

TEST_F(OlderScenesTest, ContinueStartsTheChosenLevelThroughTheLoadingScene) {
  PrefStore::SetInt(PrefKeys::UnlockTheme1, 3);
  Load("LevelSelection1");
  Tap("T1Levels(2)");
  Tap("ContinueBtn");
  world.Seconds(0.6);
  EXPECT_EQ(world.Scene(), "LoadingScene");
  EXPECT_EQ(Loading::LevelToLoad.value_or(""), "Level2");
  // The run remembers its theme and level, which decide later where the level's end and a retry
  // lead.
  EXPECT_EQ(ThemeRun::theme, 1);
  EXPECT_EQ(ThemeRun::level, 2);
}

TEST_F(OlderScenesTest, FixedThemesOfferTheirTilesAndStartLevelsDirectly) {
  Load("LevelSelection3");  // a fresh installation: one tile
  EXPECT_NE(Pic("T1Levels(1)")->texture, "IconLock");
  EXPECT_EQ(Pic("T1Levels(2)")->texture, "IconLock");
  Tap("T1Levels(2)");  // locked: nothing
  world.Seconds(0.6);
  EXPECT_EQ(world.Scene(), "LevelSelection3");
  // The tiles of this theme continue the common numbering: tile i stands for level 16 + i, so tile
  // 1 is Level17. An open tile whose scene is not registered still shows the lock, hence the
  // comparison of the two conditions.
  Load("LevelSelection3");  // the second visit: eight (those the game ships)
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(Pic("T1Levels(" + std::to_string(i) + ")")->texture == "IconLock",
              !SceneManager::HasScene("Level" + std::to_string(16 + i)))
        << i;
  Load("LevelSelection2");
  EXPECT_EQ(PrefStore::GetInt(PrefKeys::UnlockTheme2), 8);
  Tap("T1Levels(3)");
  EXPECT_TRUE(Shown("loading"));
  // Theme 2 covers the levels after the first eight, so its tile 3 is level 8 + 3 = 11. The level
  // is loaded without the loading scene; only the "loading" picture bridges the wait.
  EXPECT_EQ(SelectLevel1::levelnum, 11);
  world.Seconds(0.6);
  EXPECT_EQ(world.Scene(), "Level11");
  EXPECT_EQ(ThemeRun::theme, 2);
}

TEST_F(OlderScenesTest, BackFromAFixedThemeOpensTheThemeChooserWhichLeadsEverywhere) {
  Load("LevelSelection2");
  Tap("Back");
  world.Frames(1);
  EXPECT_EQ(world.Scene(), "ThemeSelection");
  const struct {
    const char* picture;
    const char* scene;
  } cases[] = {{"Theme1", "LevelSelection1"},
               {"Theme2", "LevelSelection2"},
               {"Theme3", "LevelSelection3"},
               {"Back", "MainMenu"}};
  for (const auto& c : cases) {
    // Each tap leaves the chooser, so it is loaded afresh for every row.
    Load("ThemeSelection");
    Tap(c.picture);
    world.Frames(1);
    EXPECT_EQ(world.Scene(), c.scene) << c.picture;
  }
}

// The rows sit on both sides of each limit: up to 10 gives 3000, up to 20 gives 8000, up to 30
// gives 10000, up to 45 gives 15000, and 46 gives nothing.
TEST_F(OlderScenesTest, CompletionBonusBands) {
  const struct {
    int unlocked, bonus;
  } cases[] = {{0, 3000},   {10, 3000},  {11, 8000},  {20, 8000}, {21, 10000},
               {30, 10000}, {31, 15000}, {45, 15000}, {46, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(levelComplete::BonusFor(c.unlocked), c.bonus) << c.unlocked;
    PrefStore::SetInt(PrefKeys::UnlockTheme1, c.unlocked);
    // Opening the scene adds the bonus to the stored total, so the total is set back to 500 in
    // each round; with 11 unlocked it becomes 8500.
    PrefStore::SetInt(PrefKeys::TotalScore, 500);
    Load("LevelComplete");
    EXPECT_EQ(PrefStore::GetInt(PrefKeys::TotalScore), 500 + c.bonus) << c.unlocked;
    auto* score = GameObject::Find("scoretext")->GetComponent<ScreenText>();
    EXPECT_EQ(score->text, c.bonus ? std::to_string(c.bonus) : "0") << c.unlocked;
    EXPECT_EQ(score->fontSize, Screen::width() * 3 / 100);
    EXPECT_EQ(GameObject::Find("Totalscoretext")->GetComponent<ScreenText>()->text, std::to_string(500 + c.bonus));
  }
}

TEST_F(OlderScenesTest, LevelCompleteControls) {
  Load("LevelComplete");
  Tap("MoreGames");
  EXPECT_EQ(Application::openedUrls().back(), "market://search?q=pub:Quorvane Entertainment");
  Tap("HOMEbtn");
  world.Seconds(0.6);
  EXPECT_EQ(world.Scene(), "MainMenu");
  // The back key goes on to the gun carousel (asked for by name).
  Load("LevelComplete");
  Input::InjectBack();
  world.Seconds(0.7);
  // Either outcome passes: the scene is opened if it is registered, and otherwise the log must
  // show that it was asked for.
  EXPECT_TRUE(world.Logged("no scene named 'GunSelection'") || world.Scene() == "GunSelection");
}

TEST_F(OlderScenesTest, AHeldRetryReplaysTheLevelJustPlayed) {
  // The run says level 17 while the theme 1 selection still says 4, so a retry that read the wrong
  // one would load Level4.
  ThemeRun::Started(3, 17);
  SelectLevel::levelnum = 4;  // theme 1 was visited earlier
  GameManager::score = 70;
  Load("LevelFailedd");
  EXPECT_EQ(GameObject::Find("scoretext")->GetComponent<ScreenText>()->text, "70");
  ScreenPicture* retry = Pic("Retry");
  Rect r = retry->GetScreenRect();
  Input::InjectTouch(0, TouchPhase::Began, {r.x + 5, r.y + 5});
  // Retry answers to a finger held down, so the touch is repeated each frame until the scene
  // changes. The limit of 40 frames keeps a broken retry from looping forever.
  for (int i = 0; i < 40 && world.Scene() == "LevelFailedd"; ++i) {
    Input::InjectTouch(0, TouchPhase::Stationary, {r.x + 5, r.y + 5});
    world.Frames(1);
  }
  EXPECT_EQ(world.Scene(), "Level17");
  // Lifts the finger again, so that it does not count as held in the scenes loaded next.
  Input::InjectTouch(0, TouchPhase::Ended, {r.x + 5, r.y + 5});
  world.Frames(1);

  // The back key goes to theme 1's page half a second later; home goes at once.
  Load("LevelFailedd");
  Input::InjectBack();
  // Still here after 0.4 s and gone after 0.7 s, which brackets the half-second delay.
  world.Seconds(0.4);
  EXPECT_EQ(world.Scene(), "LevelFailedd");
  world.Seconds(0.3);
  EXPECT_EQ(world.Scene(), "LevelSelection1");
  Load("LevelFailedd");
  Tap("home");
  EXPECT_EQ(world.Scene(), "MainMenu");
}

TEST_F(OlderScenesTest, OnlyALevelStartedFromTheme1RaisesItsCount) {
  const struct {
    int theme;
    const char* resultScene;
    int unlockAfter;
  } cases[] = {{0, "ResultScene", 3}, {1, "LevelComplete", 4}, {2, "LevelComplete", 3}};
  for (const auto& c : cases) {
    PrefStore::SetInt(PrefKeys::UnlockTheme1, 3);
    // The level played equals the unlocked count, the case in which a win would raise it. Only the
    // theme of the run differs between the rows, and only theme 1 turns 3 into 4.
    SelectLevel::levelnum = 3;  // theme 1 visited earlier in the run
    Load("Level3");
    if (c.theme)
      ThemeRun::Started(c.theme, 3);
    else
      ThemeRun::Clear();
    GameManager::instance->LevelCompleted();
    world.Frames(2);
    EXPECT_EQ(world.Scene(), c.resultScene) << c.theme;
    EXPECT_EQ(PrefStore::GetInt(PrefKeys::UnlockTheme1), c.unlockAfter) << c.theme;
  }
  // A failed theme level ends in the older failed scene.
  ThemeRun::Started(2, 9);
  Load("Level9");
  GameManager::instance->LevelFailed();
  world.Frames(2);
  EXPECT_EQ(world.Scene(), "LevelFailedd");
}

TEST_F(OlderScenesTest, TheLevelControllersOlderRoutesLandInScenesThatExist) {
  Load("Level7");
  GameManager::instance->levelno = 7;
  // Despite its name this call changes the scene, choosing a selection page from levelno: 7 leads
  // to theme 1's page and 2 to theme 2's. The instance is fetched anew after each Load, since the
  // controller belongs to the loaded level.
  GameManager::instance->levelnum();
  world.Frames(2);
  EXPECT_EQ(world.Scene(), "LevelSelection1");
  Load("Level2");
  GameManager::instance->levelno = 2;
  GameManager::instance->levelnum();
  world.Frames(2);
  EXPECT_EQ(world.Scene(), "LevelSelection2");
  Load("Level2");
  GameManager::instance->HomePage();
  world.Frames(2);
  EXPECT_EQ(world.Scene(), "MainMenu");
}

}  // namespace
