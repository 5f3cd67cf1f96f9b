// The free-gift countdown: created with the first menu scene of the run and then kept,
// shown as a small pill at the top of the screen ("FREE GIFT IN 9:59") in the menu and
// result scenes. The first period
// comes from the setting "free_gift_first_s".
#include "engagement/FreeGiftTimer.h"
#include "platform/base/BuildSettings.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Palette.h"
#include "platform/ui/Text.h"
#include "scenes/PageParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace SceneKit;

void BuildFreeGiftTimer() { BuildFreeGiftTimer(*GameObject::Create("FreeGiftTimer")); }

void BuildFreeGiftTimer(GameObject& root) {
  GameObject* holder = &root;
  Canvas& canvas = MakeCanvas("FreeGiftTimerCanvas", 5, &holder->transform());
  Color shade = palette::kNight;
  shade.a = 0.7f;
  // Flush with the top edge on every screen shape, above the pages' titles (which keep
  // their tops 5 units below it).
  Image& pill = MakeImage(canvas.transform(), "freeGiftTimerPill", {0, 346}, {260, 28}, shade);
  pill.raycastTarget = false;
  AnchorTo(pill.gameObject(), {0.5f, 1});
  MakeText(pill.transform(), "freeGiftTimerLabel", "FREE GIFT IN", {-50, 0}, {150, 28}, 18, TextAnchor::MiddleRight,
           palette::kMuted);
  Text& time =
      MakeText(pill.transform(), "freeGiftTimerTxt", "", {70, 0}, {70, 28}, 20, TextAnchor::MiddleLeft, palette::kGold);
  auto* timer = holder->AddComponent<FreeGiftTimer>();
  timer->TimerGui = &time;
  // It shows where the player chooses what to play next: the menu (either form) and the
  // result pages. A level has its own countdown at the top, and the loading scene, the daily
  // page and the older picture scenes are drawn edge to edge for their own pages.
  timer->display = &pill.gameObject();
  timer->shownIn = {"Menu", "ResultScene"};
  const int first = BuildSettings::GetInt("free_gift_first_s");
  timer->Minutes = float(first / 60);
  timer->Seconds = float(first % 60);
  const int s = first % 60;
  time.text = FreeGiftTimer::Shortest(timer->Minutes) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

}  // namespace glimmerfold
