// "LevelComplete": the older flow's level complete scene on a 1280 x 800 page — its board,
// the bonus and the older total, and (in its HUD) next, home and more games.
#include "platform/object/GameObject.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/ScreenText.h"
#include "progression/ThemeRun.h"
#include "progression/levelComplete.h"
#include "scenes/OlderSceneParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace OlderParts;

bool BuildLevelCompleteScene() {
  // A level played from the camera-flight menu ends in that menu's own 3D result.
  if (ThemeRun::FromFlightMenu()) return BuildFlightLevelComplete();
  const Page page{1280, 800};
  SoundPlayerAndCamera({0.05f, 0.12f, 0.08f, 1});
  GameObject* root = GameObject::Create("levelComplete");
  auto* lc = root->AddComponent<levelComplete>();
  Transform* t = &root->transform();
  lc->Bg = &Picture(t, page, "Bg", "", {272, 34}, {736, 732}, {0.12f, 0.3f, 0.18f, 0.95f}, 0);
  Text(t, page, "LevelCompleteTitle", "LEVEL COMPLETE", {640, 700}, 40, Color::Yellow());
  Text(t, page, "BonusCaption", "BONUS", {640, 560}, 24);
  lc->scoretext = &Text(t, page, "scoretext", "0", {640, 500}, 24);
  Text(t, page, "TotalCaption", "TOTAL SCORE", {640, 420}, 24);
  lc->Totalscoretext = &Text(t, page, "Totalscoretext", "0", {640, 360}, 24);
  GameObject& hud = Group(t, "HUD");
  lc->HUD = &hud;
  ScreenPicture& next =
      Picture(&hud.transform(), page, "nextbtn", "", {664, 120}, {276, 112}, {0.3f, 0.75f, 0.35f, 1}, 1);
  Label(next, page, {276, 112}, "nextbtnLabel", "NEXT", 28);
  lc->nextbtn = &next;
  ScreenPicture& more =
      Picture(&hud.transform(), page, "MoreGames", "", {340, 120}, {276, 112}, {0.3f, 0.45f, 0.8f, 1}, 1);
  Label(more, page, {276, 112}, "MoreGamesLabel", "MORE GAMES", 24);
  lc->MoreGames = &more;
  lc->HOMEbtn = &Picture(&hud.transform(), page, "HOMEbtn", "IconHome", {580, 260}, {120, 76}, Color::White(), 1);
  return true;
}

}  // namespace glimmerfold
