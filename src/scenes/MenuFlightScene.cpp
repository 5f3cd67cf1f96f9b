// The camera-flight form of "Menu" (the setting menu_form = flight): one 3D set with four
// places side by side — the menu (x = 0), the gun selection (x = 20), the level selection
// (x = 40) and the settings view (x = -20) — and the main camera, whose animator flies it
// between the first three. Every control is a 3D button: the menu's own (OnMouseDownBtns),
// the gun page's ("nextBtnGun", "prevBtnGun", "gunBtn", "continueGsBtn") and the level
// page's ("prevBtn", "nextBtn", "continueBtn"). The quit prompt and the dimming behind it
// ride in front of the camera, so they show wherever it is; the back key (NavigationBack)
// lives for the run.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "core/SoundController.h"
#include "gameplay/levelkit/GunModels.h"
#include "guns/GunSelectionCs.h"
#include "menus/Menu.h"
#include "menus/NavigationBack.h"
#include "menus/OnMouseDownBtns.h"
#include "menus/QuitPageCs.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Palette.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Light.h"
#include "platform/visual/MeshRenderer.h"
#include "progression/LevelCompleteCs.h"
#include "progression/LevelFailedCs.h"
#include "progression/LevelSelectionCs.h"
#include "scenes/EngagementParts.h"
#include "scenes/PageParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace SceneKit;

namespace {

using palette::kBlue;
using palette::kGold;
using palette::kGreen;
using palette::kGrey;
using palette::kNight;
using palette::kPanel;
using palette::kPanelLight;
using palette::kRed;

// Where the camera stands at each place (it always looks along +z, a little down).
const Vector3 kMenuCam{0, 1.6f, -8}, kGunCam{20, 1.6f, -8}, kLevelCam{40, 1.6f, -8}, kSettingsCam{-20, 1.6f, -8};
constexpr float kCamPitch = 4;
// The gun page's prices, the same in both forms of the menu (ownership is shared).
constexpr std::array<int, GunModels::kCount> kGunPrices{0, 1000, 1800, 4500, 6500, 8500, 9500, 10500, 11500, 18000};
// Seconds of each animated flight.
constexpr float kFlight = 2.f;

// A flight between two camera places: eased with extra keys, the camera rising a little on
// the way so it passes over the set.
AnimationClip Flight(const std::string& name, Vector3 from, Vector3 to) {
  std::vector<AnimationClip::Key> keys;
  for (int i = 0; i <= 8; ++i) {
    const float u = float(i) / 8, s = u * u * (3 - 2 * u);
    Vector3 p = from + (to - from) * s;
    p.y += 1.2f * std::sin(u * 3.14159265f);
    keys.push_back({u * kFlight, p});
  }
  AnimationClip clip{name, kFlight};
  clip.Track(AnimationClip::Channel::Position, keys, true);
  clip.Track(AnimationClip::Channel::Rotation, {{0, {kCamPitch, 0, 0}}}, true);
  return clip;
}

std::shared_ptr<AnimatorController> CameraFlights() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "MenuCamera";
  AnimationClip rest{"defaultCam", 1.f};
  rest.Track(AnimationClip::Channel::Position, {{0, kMenuCam}}, true);
  rest.Track(AnimationClip::Channel::Rotation, {{0, {kCamPitch, 0, 0}}}, true);
  c->AddState(rest)
      .AddState(Flight("gunSelectionCam", kMenuCam, kGunCam))
      .AddState(Flight("gunSelectionToMenu", kGunCam, kMenuCam))
      .AddState(Flight("GunSelectionToLs", kGunCam, kLevelCam))
      .AddState(Flight("LevelSelToGs", kLevelCam, kGunCam));
  c->defaultState = "defaultCam";
  for (const char* atMenu : {"defaultCam", "gunSelectionToMenu"})
    c->AddTransition(atMenu, "gunSelectionCam", "gunSelectionCam");
  for (const char* atGuns : {"gunSelectionCam", "LevelSelToGs"}) {
    c->AddTransition(atGuns, "gunSelectionToMenu", "gunSelectionTomenu");
    c->AddTransition(atGuns, "GunSelectionToLs", "gunSelToLs");
  }
  c->AddTransition("GunSelectionToLs", "LevelSelToGs", "levelSelectionToGs");
  return c;
}

// A pressable board with a label on its face, in the flight menu's proportions.
GameObject& Button3D(Transform* parent, const std::string& name, const std::string& label, Vector3 at, Vector2 size,
                     Color color) {
  return MakeButton3D(parent, name, label, at, {size.x, size.y, 0.2f}, color, 0.35f);
}

GameObject& MenuButton(Transform* parent, const std::string& name, const std::string& label, Vector3 at, Vector2 size,
                       Color color) {
  GameObject& g = Button3D(parent, name, label, at, size, color);
  g.AddComponent<OnMouseDownBtns>();
  return g;
}

// ---- the places

void MenuPlace() {
  const float x = kMenuCam.x;
  MakeText3D(nullptr, "menuTitle", "BOTTLE RANGE", {x, 3.6f, 0}, 1.1f, kGold);
  MenuButton(nullptr, "playBtn", "PLAY", {x, 1.6f, 0}, {3.2f, 1.1f}, kGreen);
  MenuButton(nullptr, "settingBtn", "SETTINGS", {x, 0.2f, 0}, {3.2f, 0.9f}, kBlue);
  MenuButton(nullptr, "lb_btn", "SCORES", {x - 3.6f, -0.9f, 0}, {2.4f, 0.8f}, kPanelLight);
  MenuButton(nullptr, "ach_btn", "AWARDS", {x, -0.9f, 0}, {2.4f, 0.8f}, kPanelLight);
  MenuButton(nullptr, "mgBtn", "MORE GAMES", {x + 3.6f, -0.9f, 0}, {2.4f, 0.8f}, kPanelLight);
  MakeBlock(nullptr, "menuFloor", MeshRenderer::Shape::Box, {x, -2.2f, 4}, {60, 0.2f, 30}, {0.12f, 0.14f, 0.2f, 1});
}

// The gun page on its 3D board: one display per gun (the same models as in play), its name
// plate, the browse arrows, the gun itself as a button and the continue / buy board.
void GunPlace() {
  const float x = kGunCam.x;
  GameObject* holder = GameObject::Create("GunSelectionPage");
  auto* page = holder->AddComponent<GunSelectionCs>();
  MakeBlock(nullptr, "gunBoard", MeshRenderer::Shape::Quad, {x, 1.4f, 2}, {11, 6.4f, 1}, kPanel);
  GameObject* shown = GameObject::Create("flightGuns");
  shown->transform().SetPosition({x, 1.7f, 0.5f});
  for (int n = 1; n <= GunModels::kCount; ++n) {
    GameObject* display = GameObject::Create("gunShow" + std::to_string(n), &shown->transform());
    GameObject& model = GunModels::Build(n, display->transform());
    model.name = "flightGun" + std::to_string(n);
    // Side-on, about five units long, centred on the board.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (MeshRenderer* part : model.GetComponentsInChildren<MeshRenderer>(true)) {
      const Vector3 p = part->transform().localPosition(), half = part->transform().localScale() * 0.5f;
      lo = glm::min(lo, p - half);
      hi = glm::max(hi, p + half);
    }
    const Vector3 span = glm::max(hi - lo, Vector3(1e-3f));
    const float scale = std::min(5.f / std::max(span.x, span.z), 2.4f / span.y);
    const Quaternion sideOn = Quat::Euler(0, 90, 0);
    display->transform().SetLocalRotation(sideOn);
    display->transform().SetLocalScale({scale, scale, scale});
    display->transform().SetLocalPosition(-(sideOn * ((lo + hi) * 0.5f * scale)));
    page->guns.push_back(display);
    page->gunNames.push_back(
        &MakeText3D(nullptr, "gunName" + std::to_string(n), GunModels::NameOf(n), {x, 3.9f, 0.5f}, 0.45f, kGold));
    const int price = kGunPrices[size_t(n - 1)];
    page->gunsCosts.push_back(price);
    page->gunsCostsString.push_back(price == 0 ? "FREE" : std::to_string(price) + " COINS");
  }
  // The whole display answers as "gunBtn": a press on the gun goes on with it.
  GameObject& gunBtn =
      MakeBlock(nullptr, "gunBtn", MeshRenderer::Shape::Quad, {x, 1.7f, 0.9f}, {4.4f, 2.2f, 1}, {0, 0, 0, 0});
  gunBtn.AddComponent<BoxCollider>();
  Button3D(nullptr, "prevBtnGun", "<", {x - 4.4f, 1.7f, 0}, {0.9f, 0.9f}, kBlue);
  Button3D(nullptr, "nextBtnGun", ">", {x + 4.4f, 1.7f, 0}, {0.9f, 0.9f}, kBlue);
  page->continueBtn = &Button3D(nullptr, "continueGsBtn", "CONTINUE", {x, -0.6f, 0}, {3, 0.9f}, kGreen);
  page->BUYBTN = &MakeText3D(nullptr, "gunBuyMark", "BUY WITH COINS", {x, 0.35f, 0}, 0.35f, kGold);
  page->sharebtn = &MenuButton(nullptr, "fbShare", "SHARE", {x + 3.6f, -0.6f, 0}, {2, 0.8f}, kBlue);
  MenuButton(nullptr, "gunSelBack", "BACK", {x - 4.2f, -0.6f, 0}, {1.8f, 0.8f}, kGrey);
}

// The level page: a strip of twenty level boards that slides under a fixed frame, arrows and
// a continue board; locked levels carry a mark.
void LevelPlace() {
  const float x = kLevelCam.x;
  GameObject* holder = GameObject::Create("LevelSelectionPage");
  auto* page = holder->AddComponent<LevelSelectionCs>();
  MakeBlock(nullptr, "levelBoard", MeshRenderer::Shape::Quad, {x, 1.4f, 2}, {11, 6.4f, 1}, kPanel);
  MakeText3D(nullptr, "levelTitle", "SELECT LEVEL", {x, 3.9f, 0.5f}, 0.5f, kGold);
  GameObject* frame = GameObject::Create("levelFrame");
  frame->transform().SetPosition({x, 1.7f, 0.5f});
  GameObject* strip = GameObject::Create("levelStrip", &frame->transform());
  page->levelsObj = strip;
  const float step = 2.2f;
  for (int i = 0; i < int(page->LevelNames.size()); ++i) {
    GameObject& tile = MakeBlock(&strip->transform(), "flightLvl(" + std::to_string(i + 1) + ")",
                                 MeshRenderer::Shape::Quad, {step * float(i), 0, 0}, {1.8f, 1.8f, 1}, kPanelLight);
    MakeText3D(&tile.transform(), "flightLvlNo" + std::to_string(i + 1), std::to_string(i + 1), {0, 0, -0.01f}, 0.25f,
               kGold);
    GameObject& lock = MakeBlock(&tile.transform(), "flightLock" + std::to_string(i + 1), MeshRenderer::Shape::Quad,
                                 {0, -0.3f, -0.02f}, {0.4f, 0.25f, 1}, kGrey);
    page->allLevelIcons.push_back(&tile);
    page->allLevelLockIcons.push_back(&lock);
    page->levelsObjPositions.push_back(-step * float(i));
  }
  Button3D(nullptr, "prevBtn", "<", {x - 4.4f, 1.7f, 0}, {0.9f, 0.9f}, kBlue);
  Button3D(nullptr, "nextBtn", ">", {x + 4.4f, 1.7f, 0}, {0.9f, 0.9f}, kBlue);
  page->continueBtn = &Button3D(nullptr, "continueBtn", "PLAY", {x, -0.6f, 0}, {3, 0.9f}, kGreen);
  MenuButton(nullptr, "levelSelBack", "BACK", {x - 4.2f, -0.6f, 0}, {1.8f, 0.8f}, kGrey);
}

void SettingsPlace(Menu& menu) {
  const float x = kSettingsCam.x;
  MakeBlock(nullptr, "settingsBoard", MeshRenderer::Shape::Quad, {x, 1.4f, 2}, {9, 5.4f, 1}, kPanel);
  MakeText3D(nullptr, "settingsTitle", "SETTINGS", {x, 3.3f, 0.5f}, 0.55f, kGold);
  MakeText3D(nullptr, "settingsHint", "Press back to return", {x, 0.2f, 0.5f}, 0.3f, palette::kMuted);
  GameObject* settingsMark = GameObject::Create("settingCamePos");
  settingsMark->transform().SetPositionAndRotation(kSettingsCam, Quat::Euler(kCamPitch, 0, 0));
  GameObject* menuMark = GameObject::Create("menuCamPos");
  menuMark->transform().SetPositionAndRotation(kMenuCam, Quat::Euler(kCamPitch, 0, 0));
  menu.settingCamePos = settingsMark;
  menu.menuCamPos = menuMark;
}

// ---- the quit prompt

// The prompt object "quitPage" in front of the camera, and its script on "QuitPageCs".
void QuitPrompt(Transform& camera, Menu& menu) {
  // The dimming and the board take the taps meant for the menu behind them (thin colliders,
  // behind the prompt's buttons).
  menu.blackBg =
      &MakeBlock(&camera, "blackBg", MeshRenderer::Shape::Quad, {0, 0, 1.2f}, {4, 2.4f, 0.01f}, palette::kShade);
  menu.blackBg->AddComponent<BoxCollider>();
  GameObject* holder = GameObject::Create("QuitPageCs");
  GameObject* prompt = GameObject::Create("quitPage", &camera);
  prompt->transform().SetLocalPosition({0, 0, 1.1f});
  prompt->transform().SetLocalScale({0.18f, 0.18f, 0.18f});
  // Opaque, so the menu's labels behind it stay hidden.
  MakeBlock(&prompt->transform(), "quitBoard", MeshRenderer::Shape::Quad, {0, 0, 0.05f}, {5, 3, 0.01f},
            {kPanel.r, kPanel.g, kPanel.b, 1})
      .AddComponent<BoxCollider>();
  MakeText3D(&prompt->transform(), "quitTitle", "QUIT THE GAME?", {0, 0.8f, -0.01f}, 0.32f, kGold);
  Button3D(&prompt->transform(), "yesBtnQuit", "YES", {-1.2f, -0.6f, -0.1f}, {1.8f, 0.8f}, kRed);
  Button3D(&prompt->transform(), "noBtnQuit", "NO", {1.2f, -0.6f, -0.1f}, {1.8f, 0.8f}, kGreen);
  auto* quit = holder->AddComponent<QuitPageCs>();
  quit->quitPage = prompt;
  quit->blackBg = menu.blackBg;
}

// The free-gift object, the countdown of the free gift: made once per run by the first menu
// start, and then kept for the run (it keeps itself).
Template FreeGift() {
  return Template{"FreeGiftTimer", [](GameObject& root) {
                    root.name = "FreeGiftTimer";  // the same name as in the page menu
                    BuildFreeGiftTimer(root);
                  }};
}

// The camera, light and click sounds of a result scene of this form: the camera looks at a
// board on z = 2 from the menu place's distance.
void ResultStage(const std::string& title, Color board) {
  GameObject& cam = MakeCamera("Main Camera", {0, 1.6f, -8}, 0, kNight);
  cam.transform().SetRotation(Quat::Euler(kCamPitch, 0, 0));
  cam.AddComponent<AudioListener>();
  GameObject* sun = GameObject::Create("ResultLight");
  sun->transform().SetEulerAngles({40, -30, 0});
  sun->AddComponent<Light>()->type = Light::Type::Directional;
  GameObject* sounds = GameObject::Create("SoundController");
  sounds->AddComponent<AudioSource>();
  sounds->AddComponent<SoundController>();
  MakeBlock(nullptr, "resultBoard", MeshRenderer::Shape::Quad, {0, 1.4f, 2}, {11, 6.4f, 1}, board);
  MakeText3D(nullptr, "resultTitle", title, {0, 3.9f, 0.5f}, 0.6f, kGold);
}

// One line of the result board on the scene's canvas (the result scripts write texts): its
// caption and its number, left of the middle (a won free gift comes down on the right; the
// canvas draws over the 3D set), y in canvas units from the centre, clear of the buttons.
Text& ResultLine(Canvas& canvas, const std::string& caption, const std::string& name, float y) {
  MakeText(canvas.transform(), name + "Caption", caption, {-340, y}, {300, 56}, 30, TextAnchor::MiddleRight,
           palette::kMuted);
  Text& t = MakeText(canvas.transform(), name, "0", {-25, y}, {300, 56}, 40, TextAnchor::MiddleLeft, Color::White());
  t.bold = true;
  return t;
}

}  // namespace

// "LevelComplete" of this form: the reward paid and shown (the page's own script), next on
// to the gun place of the menu ("lcNext") and home ("homeBtnLc"), both 3D buttons, and the
// free gift panel when a gift is won.
bool BuildFlightLevelComplete() {
  ResultStage("LEVEL COMPLETE", {0.12f, 0.3f, 0.18f, 1});
  Canvas& canvas = MakeCanvas("ResultCanvas", 0);
  GameObject* holder = GameObject::Create("LevelCompletePage");
  auto* page = holder->AddComponent<LevelCompleteCs>();
  page->scoreTxt = &ResultLine(canvas, "REWARD", "flightLcScore", 120);
  page->totalScoreTxt = &ResultLine(canvas, "TOTAL SCORE", "flightLcTotal", 50);
  page->moneyTxt = &ResultLine(canvas, "COINS", "flightLcCoins", -20);
  MenuButton(nullptr, "lcNext", "NEXT", {1.8f, -0.4f, 0}, {3, 1}, kGreen);
  MenuButton(nullptr, "homeBtnLc", "HOME", {-1.8f, -0.4f, 0}, {3, 1}, kBlue);
  // A won free gift comes down beside the numbers, clear of the buttons, and goes up out of
  // view after the claim.
  GameObject* gifts = GameObject::Create("GiftHolder");
  gifts->transform().SetPosition({2.7f, 2.0f, 0});
  gifts->transform().SetLocalScale({3.4f, 3.4f, 3.4f});
  EngagementParts::BuildGiftPanel(gifts->transform(), *holder, page->moneyTxt.get());
  return true;
}

// "LevelFailedd" of this form: the running score, the level once more ("lFNext") and home
// ("homeBtnLf").
bool BuildFlightLevelFailed() {
  ResultStage("LEVEL FAILED", {0.32f, 0.12f, 0.12f, 1});
  Canvas& canvas = MakeCanvas("ResultCanvas", 0);
  GameObject* holder = GameObject::Create("LevelFailedPage");
  auto* page = holder->AddComponent<LevelFailedCs>();
  page->reasonTxt =
      &MakeText(canvas.transform(), "flightLfReason", "", {0, 120}, {800, 60}, 40, TextAnchor::MiddleCenter, kGold);
  page->totalScoreTxt = &ResultLine(canvas, "TOTAL SCORE", "flightLfTotal", 40);
  MenuButton(nullptr, "lFNext", "RETRY", {1.8f, -0.4f, 0}, {3, 1}, kGreen);
  MenuButton(nullptr, "homeBtnLf", "HOME", {-1.8f, -0.4f, 0}, {3, 1}, kBlue);
  return true;
}

bool BuildMenuFlightScene() {
  GameObject& cam = MakeCamera("Main Camera", kMenuCam, 0, kNight);
  cam.transform().SetRotation(Quat::Euler(kCamPitch, 0, 0));
  cam.AddComponent<AudioListener>();
  cam.AddComponent<Animator>()->controller = CameraFlights();
  GameObject* sun = GameObject::Create("MenuLight");
  sun->transform().SetEulerAngles({40, -30, 0});
  auto* light = sun->AddComponent<Light>();
  light->type = Light::Type::Directional;
  light->intensity = 1.1f;

  GameObject* sounds = GameObject::Create("SoundController");
  sounds->AddComponent<AudioSource>();
  sounds->AddComponent<SoundController>();

  GameObject* controller = GameObject::Create("Menu");
  auto* menu = controller->AddComponent<Menu>();
  menu->freeGiftObj = FreeGift();
  MenuPlace();
  GunPlace();
  LevelPlace();
  SettingsPlace(*menu);
  QuitPrompt(cam.transform(), *menu);
  GameObject::Create("NavigationBack")->AddComponent<NavigationBack>();
  return true;
}

}  // namespace glimmerfold
