// "LevelFailedd": the older flow's level failed scene on a 1280 x 800 page — the level's
// score, the older total, retry and home.
#include "platform/object/GameObject.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/ScreenText.h"
#include "progression/ThemeRun.h"
#include "progression/levelfail.h"
#include "scenes/OlderSceneParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace OlderParts;

bool BuildLevelFailedScene() {
  // A level played from the camera-flight menu ends in that menu's own 3D result.
  if (ThemeRun::FromFlightMenu()) return BuildFlightLevelFailed();
  const Page page{1280, 800};
  SoundPlayerAndCamera({0.14f, 0.05f, 0.05f, 1});
  GameObject* root = GameObject::Create("levelfail");
  auto* lf = root->AddComponent<levelfail>();
  Transform* t = &root->transform();
  lf->bg = &Picture(t, page, "bg", "", {272, 34}, {736, 732}, {0.32f, 0.12f, 0.12f, 0.95f}, 0);
  Text(t, page, "LevelFailedTitle", "LEVEL FAILED", {640, 700}, 40, Color::Yellow());
  Text(t, page, "ScoreCaption", "SCORE", {640, 560}, 24);
  lf->scoretext = &Text(t, page, "scoretext", "0", {640, 500}, 24);
  Text(t, page, "TotalCaption", "TOTAL SCORE", {640, 420}, 24);
  lf->Totalscoretext = &Text(t, page, "Totalscoretext", "0", {640, 360}, 24);
  ScreenPicture& retry = Picture(t, page, "Retry", "IconRetry", {502, 130}, {276, 112}, {0.85f, 0.55f, 0.2f, 1}, 1);
  Label(retry, page, {276, 112}, "RetryLabel", "RETRY", 28);
  lf->Retry = &retry;
  lf->home = &Picture(t, page, "home", "IconHome", {580, 270}, {120, 76}, Color::White(), 1);
  return true;
}

}  // namespace glimmerfold
