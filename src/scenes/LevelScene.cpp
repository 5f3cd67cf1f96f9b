// The level scenes "Level1" ... "Level50": the counters and objects come from the level
// file; the rig, the ground, the HUD, the mission panel and the pause page are the same in
// every level, lit and painted by the level's look (farmyard by day, canyon at evening,
// harbour at night).
#include <string>

#include "content/ClipLibrary.h"
#include "core/SoundController.h"
#include "gameplay/GameManager.h"
#include "gameplay/MissionText.h"
#include "gameplay/PauseGame.h"
#include "gameplay/TargetPopUp.h"
#include "gameplay/levelkit/GunRig.h"
#include "gameplay/levelkit/LevelKinds.h"
#include "gameplay/screen/FPSHUD.h"
#include "gameplay/spawners/StartAfterMission.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Application.h"
#include "platform/services/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Palette.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/Text.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Light.h"
#include "platform/visual/MeshRenderer.h"
#include "scenes/LevelLoader.h"
#include "scenes/PageParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace SceneKit;

namespace {

using palette::kBlue;
using palette::kGold;
using palette::kGreen;
using palette::kPanel;
using palette::kShade;

MeshRenderer& Shape(GameObject& g, MeshRenderer::Shape shape, Color color) {
  auto* mesh = g.AddComponent<MeshRenderer>();
  mesh->shape = shape;
  mesh->color = color;
  return *mesh;
}

// The colours and light of one look.
struct Look {
  Color sky, sunColor, ground, backdrop;
  float sunIntensity, sunPitch;
  const char* backdropTexture;
};

Look LookOf(const std::string& name) {
  if (name == "evening")  // a dusty canyon, the sun low behind the player
    return {{0.86f, 0.56f, 0.36f, 1},
            {1, 0.72f, 0.45f, 1},
            {0.7f, 0.52f, 0.34f, 1},
            {0.62f, 0.36f, 0.24f, 1},
            0.85f,
            18,
            ""};
  if (name == "night")  // a harbour quay under lamps
    return {{0.05f, 0.07f, 0.15f, 1},
            {0.55f, 0.62f, 0.9f, 1},
            {0.26f, 0.27f, 0.3f, 1},
            {0.2f, 0.24f, 0.3f, 1},
            0.35f,
            40,
            "Wood"};
  return {{0.55f, 0.75f, 0.95f, 1}, Color::White(), {0.36f, 0.55f, 0.3f, 1}, {0.75f, 0.6f, 0.45f, 1}, 1.f, 50, "Wood"};
}

void BuildEnvironment(const Look& look, const std::string& name) {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({look.sunPitch, -30, 0});
  auto* light = sun->AddComponent<Light>();
  light->type = Light::Type::Directional;
  light->intensity = look.sunIntensity;
  light->color = look.sunColor;

  GameObject* ground = GameObject::Create("Ground");
  ground->tag = "Ground";
  ground->transform().SetLocalScale({80, 1, 80});
  Shape(*ground, MeshRenderer::Shape::Plane, look.ground);
  auto* floor = ground->AddComponent<BoxCollider>();
  floor->center = {0, -0.5f, 0};  // a slab one unit thick whose top is the plane

  // Behind the range: a fence on the farm, a rock wall in the canyon, the harbour wall.
  GameObject* fence = GameObject::Create("Backdrop");
  fence->transform().SetPosition({0, 2, 30});
  fence->transform().SetLocalScale({60, name == "evening" ? 9.f : 4.f, 0.5f});
  Shape(*fence, MeshRenderer::Shape::Box, look.backdrop).texture = look.backdropTexture;

  // The harbour's lamps light the range at night.
  if (name == "night")
    for (float x : {-6.f, 0.f, 6.f}) {
      GameObject* lamp = GameObject::Create("Lamp");
      lamp->transform().SetPosition({x, 4.5f, 9});
      auto* bulb = lamp->AddComponent<Light>();
      bulb->type = Light::Type::Point;
      bulb->color = {1, 0.85f, 0.55f, 1};
      bulb->intensity = 1.6f;
      bulb->range = 14;
      GameObject* pole = GameObject::Create("LampPole");
      pole->transform().SetPosition({x, 2.25f, 9.6f});
      pole->transform().SetLocalScale({0.12f, 4.5f, 0.12f});
      Shape(*pole, MeshRenderer::Shape::Cylinder, {0.15f, 0.15f, 0.17f, 1});
    }
}

// The camera rig the player turns; the aim controller and the guns go on it.
GameObject& BuildPlayerRig(const LevelLoader::LevelData& level) {
  GameObject& rig = MakeCamera("Player", level.cameraPosition, level.cameraYaw, LookOf(level.look).sky);
  rig.GetComponent<Camera>()->fieldOfView = 60.f;
  BuildGunRig(rig);
  return rig;
}

// The HUD root is a plain object at the origin, so the screen pictures under it keep their
// screen fractions; its texts sit on a canvas below it.
GameObject& BuildHud(GameManager& gm) {
  GameObject* hud = GameObject::Create("HUD");
  Transform* root = &hud->transform();
  MakePicture(root, "TopImage", "hud_top", {0, 544}, {1280, 176}, {0.05f, 0.07f, 0.12f, 0.55f}, 0);
  MakePicture(root, "touchpad", "touchpad", {0, 0}, {700, 800}, {1, 1, 1, 0.04f}, 0);
  MakePicture(root, "Pausebutton", "pause_button", {20, 600}, {100, 100}, {1, 1, 1, 0.9f}, 1);
  MakePicture(root, "shoot-button", gm.shootUp, {1280 - 158 - 70, 70}, {158, 170}, {1, 0.45f, 0.3f, 0.9f}, 1);

  Canvas& canvas = MakeCanvas("HUDCanvas", 0, root);
  Transform& c = canvas.transform();
  struct Counter {
    const char* label;
    const char* text;
    float x;
  };
  for (Counter k : {Counter{"SCORE", "ScoreText", -380}, Counter{"TARGETS", "TargetText", -100},
                    Counter{"TIME", "TimeText", 180}, Counter{"BULLETS", "BulletText", 460}}) {
    // Along the top edge, on every screen shape.
    AnchorTo(MakeText(c, std::string(k.text) + "Label", k.label, {k.x, 320}, {240, 40}, 26, TextAnchor::MiddleCenter,
                      {0.8f, 0.85f, 0.95f, 1})
                 .gameObject(),
             {0.5f, 1});
    AnchorTo(MakeText(c, k.text, "0", {k.x, 275}, {240, 56}, 46, TextAnchor::MiddleCenter, Color::White()).gameObject(),
             {0.5f, 1});
  }
  MakeText(c, "ScorePopText", "", {0, 0}, {300, 80}, 56, TextAnchor::MiddleCenter, kGold);
  return *hud;
}

GameObject& BuildPausePage(GameManager& gm) {
  Canvas& canvas = MakeCanvas("PausePage", 30);
  GameObject& page = canvas.gameObject();
  Transform& root = page.transform();
  MakeStretched(root, "PauseShade").AddComponent<Image>()->color = kShade;
  Transform& panel = MakeImage(root, "PausePanel", {0, 0}, {560, 460}, kPanel).transform();
  MakeText(panel, "PauseTitle", "PAUSED", {0, 160}, {500, 80}, 56, TextAnchor::MiddleCenter, kGold);
  auto* pause = page.AddComponent<PauseGame>();
  Ref<GameManager> controller(&gm);
  Ref<PauseGame> buttons(pause);
  MakeButton(panel, "resumeBtn", "RESUME", {0, 50}, {320, 80}, kGreen, [controller] {
    if (controller) controller->Resume();
  });
  MakeButton(panel, "restartBtn", "RESTART", {0, -50}, {320, 80}, kBlue, [buttons] {
    if (buttons) buttons->RestartGame();
  });
  MakeButton(panel, "pauseHomeBtn", "HOME", {0, -150}, {320, 80}, kBlue, [buttons] {
    if (buttons) buttons->GoToHome();
  });
  return page;
}

// The level's number over the title and its hazard under the counters, so a player knows
// before the first shot what fails the level.
void AddMissionWarning(Transform& panel, const LevelLoader::LevelData& level) {
  MakeText(panel, "missionLevelTxt", "LEVEL " + std::to_string(level.levelno), {0, 228}, {400, 36}, 28,
           TextAnchor::MiddleCenter, {0.8f, 0.85f, 0.95f, 1});
  MakeText(panel, "missionHazardTxt", level.hazard, {0, -112}, {600, 44}, 28, TextAnchor::MiddleCenter,
           {1, 0.55f, 0.4f, 1});
}

void BuildMissionPanel(GameObject& hud, const LevelLoader::LevelData& level) {
  Canvas& canvas = MakeCanvas("MissionPanel", 40);
  GameObject& page = canvas.gameObject();
  Transform& root = page.transform();
  MakeStretched(root, "MissionShade").AddComponent<Image>()->color = kShade;
  Transform& panel = MakeImage(root, "MissionBoard", {0, 0}, {640, 500}, kPanel).transform();
  Text& title = MakeText(panel, "MissionTitle", "", {0, 180}, {600, 80}, 56, TextAnchor::MiddleCenter, kGold);
  auto* titleSize = title.gameObject().AddComponent<MissionText>();
  titleSize->TextToDisplay = "MISSION";
  titleSize->SizeForText = 20;
  AddMissionWarning(panel, level);

  auto* popUp = page.AddComponent<TargetPopUp>();
  popUp->HUD = &hud;
  struct Row {
    const char* label;
    const char* name;
    float y;
  };
  Text* values[3] = {};
  int i = 0;
  for (Row r :
       {Row{"Targets to hit", "targetTxt", 80}, Row{"Bullets", "bulletTxt", 10}, Row{"Seconds", "timeTxt", -60}}) {
    MakeText(panel, std::string(r.name) + "Label", r.label, {-90, r.y}, {340, 56}, 34, TextAnchor::MiddleLeft);
    values[i++] = &MakeText(panel, r.name, "", {190, r.y}, {160, 56}, 40, TextAnchor::MiddleRight, Color::White());
  }
  popUp->targetTxt = values[0];
  popUp->bulletTxt = values[1];
  popUp->timeTxt = values[2];
  Ref<TargetPopUp> self(popUp);
  MakeButton(panel, "missionCloseBtn", "PLAY", {0, -175}, {280, 84}, kGreen, [self] {
    if (self) self->ClosePopUp();
  });
}

GameManager& BuildController(const LevelLoader::LevelData& level) {
  GameObject* g = GameObject::Create("GameManager");
  auto* gm = g->AddComponent<GameManager>();
  gm->levelno = level.levelno;
  gm->Tgcount = level.Tgcount;
  gm->btscount = level.btscount;
  gm->time = level.time;
  gm->bullets = level.bullets;

  // The low-time alert: a red wash over the screen with two beeps, both off until time runs low.
  // Pictures under the controller carry their size on the 1280 x 720 page; the controller
  // stretches them to the screen.
  ScreenPicture& alert =
      MakePicture(&g->transform(), "AlertImage", "alert", {0, 0}, {1280, 720}, {0.9f, 0.1f, 0.08f, 0.22f}, 2);
  alert.pixelInset = {0, 0, 1280, 720};
  alert.SetEnabled(false);
  auto* beeps = alert.gameObject().AddComponent<AudioSource>();
  beeps->clip = ClipLibrary::Get("LowTimeAlert");
  beeps->loop = true;
  beeps->SetEnabled(false);
  return *gm;
}

// Clicks and gun shots on its own source; bottle breaks alternate between two more.
void BuildSoundPlayer() {
  GameObject* g = GameObject::Create("SoundController");
  g->AddComponent<AudioSource>()->playOnAwake = false;
  auto* sounds = g->AddComponent<SoundController>();
  for (const char* name : {"BottleSource1", "BottleSource2"}) {
    GameObject* child = GameObject::Create(name, &g->transform());
    auto* source = child->AddComponent<AudioSource>();
    source->playOnAwake = false;
    sounds->audioSources.emplace_back(source);
  }
}

// Lobs that fail the level when they land start only once the mission panel has closed, and
// any object given wait=S starts S seconds after that.
bool HoldForMission(GameObject& root, const LevelLoader::ObjectSpec& entry, std::string& error) {
  bool lob = entry.kind == "BottleLauncher" || entry.kind == "ThrownBottle";
  if (!lob && !entry.params.Has("wait")) return true;
  float wait = entry.params.Float("wait", 0, &error);
  if (!error.empty()) return false;
  if (wait < 0 || wait > 600) {
    error = "expected wait= from 0 to 600 seconds, found " + entry.params.Text("wait");
    return false;
  }
  root.SetActive(false);
  auto* hold = GameObject::Create(root.name + "Hold")->AddComponent<StartAfterMission>();
  hold->held = &root;
  hold->delay = wait;
  return true;
}

// A spawner's period ("every=") runs at most once a frame: shorter ones are taken as one
// frame, so a slip in a file cannot spawn without end.
void FloorPeriod(LevelParams& params, const std::string& file, int line) {
  constexpr float kFrame = 1.f / 60.f;
  auto it = params.values.find("every");
  if (it == params.values.end()) return;
  float every = params.Float("every", kFrame);
  if (every <= 0 || every >= kFrame) return;  // a period of 0 or less is the kind's own error
  LogWarning(file + ":" + std::to_string(line) + ": every=" + it->second +
             " is shorter than a frame; taken as one frame");
  it->second = std::to_string(kFrame);
}

bool BuildObjects(const LevelLoader::LevelData& level, const std::string& file) {
  for (const auto& entry : level.objects) {
    const LevelKinds::Builder* build = LevelKinds::Find(entry.kind);
    if (!build) {
      std::string known;
      for (auto& n : LevelKinds::Names()) known += (known.empty() ? "" : ", ") + n;
      LogError(file + ":" + std::to_string(entry.line) + ": expected an object kind (" + known + "), found '" +
               entry.kind + "'");
      return false;
    }
    GameObject* root = GameObject::Create(entry.params.Text("name", entry.kind));
    root->transform().SetPositionAndRotation(entry.position, Quat::Euler(entry.euler));
    LevelParams params = entry.params;
    FloorPeriod(params, file, entry.line);
    std::string error;
    if (!(*build)(*root, params, error) || !HoldForMission(*root, entry, error)) {
      LogError(file + ":" + std::to_string(entry.line) + ": " + entry.kind + ": " + error);
      return false;
    }
  }
  return true;
}

// The frame-rate read-out in the bottom-left corner, for players and testers who ask for it
// with the setting "show_fps".
void BuildFrameRateReadout() {
  if (!BuildSettings::GetBool("show_fps")) return;
  Canvas& canvas = MakeCanvas("FPSCanvas", 35);
  MakeText(canvas.transform(), "FPSHUD", "", {-545, -340}, {180, 32}, 22, TextAnchor::MiddleLeft, Color::Green())
      .gameObject()
      .AddComponent<FPSHUD>();
}

}  // namespace

bool BuildLevelScene(int levelNumber) {
  const std::string path = LevelLoader::PathOf(levelNumber);
  const std::string file = "Level" + std::to_string(levelNumber) + ".txt";
  std::string error;
  auto level = LevelLoader::LoadFile(path, error);
  if (!level)
    LogError(error);
  else
    for (const std::string& note : level->notes) LogWarning(note);
  if (!level || !BuildObjects(*level, file)) {
    Application::PostNotice("Level " + std::to_string(levelNumber) + " could not be loaded");
    return false;
  }

  BuildEnvironment(LookOf(level->look), level->look);
  BuildSoundPlayer();
  BuildPlayerRig(*level);
  GameManager& gm = BuildController(*level);
  GameObject& hud = BuildHud(gm);
  gm.pausePageCanvas = &BuildPausePage(gm);
  BuildMissionPanel(hud, *level);
  BuildFrameRateReadout();

  ScreenPicture& transp = MakePicture(nullptr, "transp", "", {0, 0}, {1280, 720}, {0, 0, 0, 0.5f}, 3);
  (void)transp;
  // The crosshair; the aim controller sizes it to the screen.
  ScreenPicture& cross = MakePicture(nullptr, "dummy", "crosshair", {640, 360}, {0, 0}, {1, 1, 1, 0.9f}, 2);
  const float side = 0.05f * float(Screen::width());
  cross.pixelInset = {-side / 2, -side / 2, side, side};
  return true;
}

void RegisterCoreLevelKinds() {
  // A plain blue target that the hit table treats as a blue bottle.
  LevelKinds::Register("TestTarget", [](GameObject& root, const LevelParams& params, std::string& error) {
    root.tag = "bottleblue";
    Vector3 size = params.Vec3("size", {0.4f, 0.7f, 0.4f}, &error);
    if (!error.empty()) return false;
    root.transform().SetLocalScale(size);
    Shape(root, MeshRenderer::Shape::Box, {0.2f, 0.45f, 0.95f, 1});
    root.AddComponent<BoxCollider>();
    return true;
  });
}

void RegisterRuntimeTemplates() {
  // A canvas for messages the level shows over everything else while it runs.
  Resources::Register(Template{"RuntimeCanvas", [](GameObject& root) {
                                 auto* canvas = root.AddComponent<Canvas>();
                                 canvas->scaleMode = Canvas::ScaleMode::Expand;
                                 canvas->sortingOrder = 50;
                                 canvas->Place();
                               }});
}

}  // namespace glimmerfold
