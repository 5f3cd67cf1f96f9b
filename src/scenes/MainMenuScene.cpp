// "MainMenu": the older picture menu on a 1280 x 800 page — the main buttons (hud), the
// settings panel (OPtions: the sound toggle and the settings pop-up's opener) and the help
// panel (HELP) waiting one screen above, the loading picture, the settings pop-up and the
// quit prompt, both laid out in pixels of a 1280 x 800 reference screen.
#include "menus/MainMenu.h"
#include "menus/QuitPage.h"
#include "menus/SettingsNew.h"
#include "menus/Sounds.h"
#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/ScreenText.h"
#include "scenes/OlderSceneParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace OlderParts;

namespace {

// Builds the picture menu as a tree under one root whose MainMenu component keeps pointers to the
// pieces. The component is made first, because the hud, options and help builders write straight
// into its fields as they create their groups. The settings pop-up and the quit prompt are
// separate root objects with scripts of their own, and MainMenu only receives their addresses at
// the end. Layer numbers rise from 0 for the background to 9 for the loading picture, with the
// pop-up at 7 and the prompt at 8.
const Page kPage{1280, 800};
const Color kButton{0.85f, 0.55f, 0.2f, 1};

// The label is skipped when its text is empty. The size goes to both the picture and the label, so
// a button with its own size must pass it here.
ScreenPicture& Button(Transform* parent, const std::string& name, const std::string& label, Vector2 corner,
                      Vector2 size = {276, 112}, Color color = kButton) {
  ScreenPicture& p = Picture(parent, kPage, name, "", corner, size, color, 2);
  if (!label.empty()) Label(p, kPage, size, name + "Label", label, 24);
  return p;
}

void BuildHud(MainMenu& m, Transform* t) {
  GameObject& hud = Group(t, "hud");
  m.hud = &hud;
  Transform* h = &hud.transform();
  m.tittle = &Picture(h, kPage, "tittle", "", {290, 360}, {700, 412}, {0.16f, 0.2f, 0.32f, 0.9f}, 1);
  Label(*m.tittle, kPage, {700, 412}, "tittleLabel", "GLIMMERFOLD", 56, Color::Yellow());
  m.play = &Picture(h, kPage, "play", "IconPlay", {576, 200}, {128, 128}, Color::White(), 2);
  // Both buttons keep a 200 pixel margin on the 1280 page: this one starts at 200, the other ends
  // at 804 + 276 = 1080.
  m.Settingsbtn = &Button(h, "Settingsbtn", "SETTINGS", {200, 60});
  m.MoreGames = &Button(h, "MoreGames", "MORE GAMES", {804, 60});
  m.achievements = &Picture(h, kPage, "achievements", "IconStar", {20, 700}, {120, 76}, Color::White(), 2);
  m.leaderboard = &Picture(h, kPage, "leaderboard", "IconTarget", {1140, 700}, {120, 76}, Color::White(), 2);
}

void BuildSoundToggle(MainMenu& m, Transform* options) {
  GameObject& g = Group(options, "Sounds");
  m.sounds = &g;
  auto* s = g.AddComponent<Sounds>();
  s->Soundbg = &Picture(&g.transform(), kPage, "Soundbg", "", {560, 420}, {157, 55}, {0.1f, 0.1f, 0.14f, 1}, 3);
  // The two icons share one rectangle, so only one may be active at a time. They are centred
  // across the backing: 602 + 73 / 2 and 560 + 157 / 2 both give 638.5.
  s->SoundONdummy =
      &Picture(&g.transform(), kPage, "SoundONdummy", "IconSound", {602, 424}, {73, 46}, Color::White(), 4);
  s->SoundOFFdummy =
      &Picture(&g.transform(), kPage, "SoundOFFdummy", "IconSoundOff", {602, 424}, {73, 46}, Color::White(), 4);
  // The toggle starts in its "on" look.
  s->SoundOFFdummy->gameObject().SetActive(false);
}

void BuildOptions(MainMenu& m, Transform* t) {
  // The offset of 1 sits on the group, so the corners below are written as if the panel were
  // already in view.
  GameObject& options = Group(t, "OPtions", {0, 1, 0});
  m.OPtions = &options;
  Transform* o = &options.transform();
  m.Settingsbg = &Picture(o, kPage, "Settingsbg", "", {181, 100}, {918, 637}, {0.14f, 0.18f, 0.28f, 0.96f}, 1);
  Text(o, kPage, "SettingsTitle", "SETTINGS", {640, 680}, 36, Color::Yellow(), 2);
  Text(o, kPage, "SoundCaption", "SOUND", {480, 448}, 24, Color::White(), 2);
  m.Back = &Picture(o, kPage, "Back", "IconBack", {200, 640}, {120, 76}, Color::White(), 2);
  m.helpbtn = &Button(o, "helpbtn", "HELP", {260, 180});
  m.MoreGames1 = &Button(o, "MoreGames1", "MORE GAMES", {744, 180});
  ScreenPicture& newSettings = Button(o, "settingsNewBtn", "MORE SETTINGS", {502, 280}, {276, 90});
  m.settingsNewBtn = &newSettings;
  BuildSoundToggle(m, o);
}

void BuildHelp(MainMenu& m, Transform* t) {
  GameObject& help = Group(t, "HELP", {0, 1, 0});
  m.HELP = &help;
  Transform* h = &help.transform();
  // Layers 5 and 6 keep help above the numbers used by the options panel, which end at 4.
  m.helpbg = &Picture(h, kPage, "helpbg", "", {292, 64}, {696, 672}, {0.1f, 0.12f, 0.2f, 0.98f}, 5);
  Text(h, kPage, "HelpText1", "DRAG TO AIM, TOUCH THE BUTTON TO FIRE", {640, 480}, 22, Color::White(), 6);
  Text(h, kPage, "HelpText2", "BREAK EVERY BOTTLE, SPARE THE PEOPLE", {640, 420}, 22, Color::White(), 6);
  m.helpcloseback = &Picture(h, kPage, "helpcloseback", "IconClose", {880, 630}, {92, 88}, Color::White(), 6);
}

// The settings pop-up: pixel rectangles on a 1280 x 800 reference screen.
GameObject& BuildSettingsPopup() {
  GameObject* g = GameObject::Create("SettingsNew");
  g->transform().SetPosition({0, 0, 7});
  auto* s = g->AddComponent<SettingsNew>();
  // The pixel rectangles below are written against this 1280 x 800 reference, so the two must
  // change together.
  s->ScreenWidth = 1280;
  s->ScreenHeight = 800;
  auto pic = [&](Transform* parent, const std::string& name, const std::string& texture, Rect r, Color c, float z) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetLocalPosition({0, 0, z});
    auto* p = o->AddComponent<ScreenPicture>();
    p->texture = texture;
    p->color = c;
    p->pixelInset = r;
    return p;
  };
  // The background and the panel hang on the screen's centre.
  s->bg = pic(&g->transform(), "bg", "", {0, 0, 1280, 800}, {0, 0, 0, 0.7f}, 0);
  s->bg->transform().SetLocalPosition({0.5f, 0.5f, 0});
  ScreenPicture* panel = pic(&g->transform(), "popbg", "", {-300, -200, 600, 400}, {0.16f, 0.2f, 0.3f, 1}, 0.1f);
  // With its origin at the centre (640, 400), the panel rectangle covers x 340 to 940 and y 200 to
  // 600. The close picture has no such shift, so its numbers count from the corner.
  panel->transform().SetLocalPosition({0.5f, 0.5f, 0.1f});
  s->popbg = &panel->gameObject();
  s->close = pic(&g->transform(), "close", "IconClose", {890, 560, 64, 64}, {1, 1, 1, 0}, 0.3f);
  Text(&g->transform(), kPage, "SettingsNewTitle", "MORE SETTINGS", {640, 560}, 30, Color::Yellow());
  return *g;
}

// The quit prompt: pixel rectangles on a 1280 x 800 reference screen.
GameObject& BuildQuitPrompt() {
  GameObject* g = GameObject::Create("quitPage");
  g->transform().SetPosition({0, 0, 8});
  auto* q = g->AddComponent<QuitPage>();
  q->ScreenWidth = 1280;
  q->ScreenHeight = 800;
  // Unlike the pop-up's helper, this one sets no local position.
  auto pic = [&](const std::string& name, const std::string& texture, Rect r, Color c) {
    auto* p = GameObject::Create(name, &g->transform())->AddComponent<ScreenPicture>();
    p->texture = texture;
    p->color = c;
    p->pixelInset = r;
    return p;
  };
  pic("quitbg", "", {340, 250, 600, 300}, {0.1f, 0.1f, 0.14f, 0.97f});
  Text(&g->transform(), kPage, "QuitText", "QUIT THE GAME?", {640, 480}, 30);
  q->yess = pic("yess", "", {400, 290, 200, 90}, {0.3f, 0.75f, 0.35f, 1});
  // The zero size gives the label no rectangle to centre in, so its offset is set by hand to the
  // button's middle: 400 + 200 / 2 = 500 and 290 + 90 / 2 = 335. It is scaled to the real screen
  // once, here: at 1920 x 1200 it becomes 750 and 502.5. Moving the button means changing these
  // numbers too.
  Label(*q->yess, kPage, {0, 0}, "yessLabel", "YES", 26).pixelOffset = {500.f / 1280.f * float(Screen::width()),
                                                                        335.f / 800.f * float(Screen::height())};
  q->nooo = pic("nooo", "", {680, 290, 200, 90}, {0.75f, 0.3f, 0.3f, 1});
  // The same sum for this button: 680 + 200 / 2 = 780.
  Label(*q->nooo, kPage, {0, 0}, "noooLabel", "NO", 26).pixelOffset = {780.f / 1280.f * float(Screen::width()),
                                                                       335.f / 800.f * float(Screen::height())};
  return *g;
}

}  // namespace

bool BuildMainMenuScene() {
  SoundPlayerAndCamera({0.05f, 0.07f, 0.12f, 1});
  GameObject* root = GameObject::Create("MainMenu");
  auto* m = root->AddComponent<MainMenu>();
  Transform* t = &root->transform();
  m->BG = &Picture(t, kPage, "BG", "", {0, 0}, {1280, 800}, {0.08f, 0.12f, 0.2f, 1}, 0);
  BuildHud(*m, t);
  BuildOptions(*m, t);
  BuildHelp(*m, t);
  m->Loading = &Picture(t, kPage, "Loading", "", {0, 0}, {1280, 800}, {0, 0, 0, 0.85f}, 9);
  Label(*m->Loading, kPage, {1280, 800}, "LoadingLabel", "LOADING...", 40);
  m->settingsNew = &BuildSettingsPopup();
  m->quitpage = &BuildQuitPrompt();
  return true;
}

}  // namespace glimmerfold
