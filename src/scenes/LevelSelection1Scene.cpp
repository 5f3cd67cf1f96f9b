// "LevelSelection1": theme 1 of the older flow on a 1280 x 800 page — five pages of ten level
// tiles (groups set1 ... set5) beside the chosen level's preview, the page arrows, the lock
// notice, the continue control and the rate prompt; the older level-selection scaler rides
// along with the page title.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/services/Screen.h"
#include "platform/ui/ScreenPicture.h"
#include "platform/ui/ScreenText.h"
#include "progression/LevelSelection.h"
#include "progression/SelectLevel.h"
#include "scenes/OlderSceneParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace OlderParts;

namespace {

// The page size handed to the picture and label helpers; the positions and sizes below are written
// for it.
const Page kPage{1280, 800};

// Appends in level order, so level n is at index n - 1 in both T1Levels and AllLevelNumbers.
// Changing the loop order would break that match.
void BuildTiles(SelectLevel& s, Transform* t) {
  for (int set = 0; set < 5; ++set) {
    // The tiles of all five groups use the same corners, so only the group's offset keeps the
    // pages apart: set1 starts at x 0, the others at x 10.
    GameObject& group = Group(t, "set" + std::to_string(set + 1), {set == 0 ? 0.f : 10.f, -0.03f, 0});
    s.sets.emplace_back(&group);
    for (int k = 0; k < 10; ++k) {
      const int level = set * 10 + k + 1;
      // Two columns of five rows; k / 2 is a whole-number division that gives the row. For set 2
      // and k 3 the level is 24 and the corner is (130 + 180, 590 - 112) = (310, 478).
      const Vector2 corner{130.f + 180.f * float(k % 2), 590.f - 112.f * float(k / 2)};
      ScreenPicture& tile = Picture(&group.transform(), kPage, "T1Levels(" + std::to_string(level) + ")", s.NormalTex,
                                    corner, {156, 104}, {0.95f, 0.8f, 0.35f, 1}, 2);
      s.T1Levels.emplace_back(&tile);
      s.AllLevelNumbers.emplace_back(&Label(tile, kPage, {156, 104}, "LevelNumber(" + std::to_string(level) + ")",
                                            std::to_string(level), 26, Color::Black())
                                          .gameObject());
    }
  }
}

// All fifty previews share one place and one layer. They are stored in level order, so level n is
// LevelsImages[n - 1].
void BuildPreviews(SelectLevel& s, Transform* t) {
  for (int level = 1; level <= 50; ++level) {
    // 37 and 50 have no common factor, so the fifty levels get fifty different shades from 0.25 to
    // 0.74, with neighbours well apart: level 1 gives 0.62 and level 2 gives 0.49.
    const float shade = 0.25f + 0.5f * float((level * 37) % 50) / 50.f;
    ScreenPicture& p = Picture(t, kPage, "LevelsImages(" + std::to_string(level) + ")", "", {500, 196}, {704, 436},
                               {0.2f, shade, 0.55f, 1}, 1);
    Label(p, kPage, {704, 436}, "PreviewLabel(" + std::to_string(level) + ")", "LEVEL " + std::to_string(level), 40);
    s.LevelsImages.emplace_back(&p);
  }
}

// The panel is on layer 6 and its contents on 7, above the lock notice on 4 and below the loading
// cover on 9.
void BuildRatePrompt(SelectLevel& s, Transform* t) {
  GameObject& prompt = Group(t, "RateItObj");
  s.RateItObj = &prompt;
  Picture(&prompt.transform(), kPage, "RatePanel", "", {340, 200}, {600, 400}, {0.1f, 0.12f, 0.2f, 0.96f}, 6);
  Text(&prompt.transform(), kPage, "RateText", "ENJOYING THE GAME? RATE IT!", {640, 520}, 28, Color::White(), 7);
  ScreenPicture& rate =
      Picture(&prompt.transform(), kPage, "RateBtn", "", {520, 260}, {240, 100}, {0.3f, 0.75f, 0.35f, 1}, 7);
  Label(rate, kPage, {240, 100}, "RateBtnLabel", "RATE", 28);
  s.RateBtn = &rate;
  s.RateClose = &Picture(&prompt.transform(), kPage, "RateClose", "IconClose", {880, 540}, {56, 56}, Color::White(), 7);
}

}  // namespace

// Creates the SelectLevel component first, because the steps after it and the helpers store their
// pictures in its fields. Nothing here can fail, so the result is always true.
bool BuildLevelSelection1Scene() {
  SoundPlayerAndCamera({0.06f, 0.08f, 0.12f, 1});
  GameObject* root = GameObject::Create("SelectLevel");
  auto* s = root->AddComponent<SelectLevel>();
  Transform* t = &root->transform();
  s->LevelSelBg = &Picture(t, kPage, "LevelSelBg", "", {0, 0}, {1280, 800}, {0.1f, 0.14f, 0.22f, 1}, 0);
  // BG and emptyboard cover the same rectangle; the fractional layers put them in order between
  // the backdrop on 0 and the controls from 1 up.
  s->BG = &Picture(t, kPage, "BG", "", {94, 96}, {1092, 584}, {0.16f, 0.2f, 0.3f, 1}, 0.5f);
  s->emptyboard = &Picture(t, kPage, "emptyboard", "", {94, 96}, {1092, 584}, {0, 0, 0, 0.15f}, 0.6f);
  s->SelectLevelImg = &Picture(t, kPage, "SelectLevelImg", "", {380, 696}, {520, 96}, {0.85f, 0.55f, 0.2f, 1}, 1);
  Label(*s->SelectLevelImg, kPage, {520, 96}, "SelectLevelLabel", "SELECT LEVEL", 32);
  ScreenPicture& back = Picture(t, kPage, "Back", "IconBack", {20, 710}, {120, 76}, Color::White(), 1);
  s->Back = &back;
  s->leftarrow = &Picture(t, kPage, "leftarrow", "IconBack", {14, 360}, {76, 68}, Color::White(), 3);
  s->rightarrow = &Picture(t, kPage, "rightarrow", "IconNext", {1190, 360}, {76, 68}, Color::White(), 3);
  BuildTiles(*s, t);
  BuildPreviews(*s, t);
  // Lies inside the preview's rectangle and shares its centre line at x 852 (544 + 616 / 2 and 500
  // + 704 / 2), on a higher layer than the previews.
  ScreenPicture& notice =
      Picture(t, kPage, "LockImageForLevel", "", {544, 206}, {616, 344}, {0.12f, 0.1f, 0.1f, 0.92f}, 4);
  s->LockImageForLevel = &notice;
  s->lockNoticeText = &Label(notice, kPage, {616, 344}, "LockNoticeText", "LEVEL IS LOCKED", 30, Color::Yellow());
  ScreenPicture& cont = Picture(t, kPage, "ContinueBtn", "", {714, 100}, {276, 90}, {0.3f, 0.75f, 0.35f, 1}, 3);
  Label(cont, kPage, {276, 90}, "ContinueLabel", "CONTINUE", 28);
  s->ContinueBtn = &cont;
  // Covers the whole page on the highest layer used here, so it also hides the rate prompt.
  s->loading = &Picture(t, kPage, "loading", "", {0, 0}, {1280, 800}, {0, 0, 0, 0.85f}, 9);
  Label(*s->loading, kPage, {1280, 800}, "LoadingLabel", "LOADING...", 40);
  BuildRatePrompt(*s, t);

  // The older level-selection scaler: the page's caption, laid out for 1280 x 800 pixels.
  GameObject* scalerRoot = GameObject::Create("LevelSelection");
  // Sits on its own root object, apart from the SelectLevel tree.
  auto* scaler = scalerRoot->AddComponent<LevelSelection>();
  scaler->ScreenWidth = 1280;
  scaler->ScreenHeight = 800;
  auto* caption = GameObject::Create("ThemeCaption", &scalerRoot->transform())->AddComponent<ScreenPicture>();
  caption->color = {0.85f, 0.55f, 0.2f, 1};
  caption->pixelInset = {1000, 720, 260, 60};
  caption->transform().SetLocalPosition({0, 0, 1});
  // The label gets no size to centre itself in, so its offset is given in real pixels. (1130, 750)
  // is the middle of the caption's inset: 1000 + 260 / 2 and 720 + 60 / 2. On a 1920 x 1200 screen
  // that becomes (1695, 1125). The screen size is read once, when the scene is built.
  Label(*caption, kPage, {0, 0}, "ThemeCaptionLabel", "THEME 1", 24).pixelOffset = {
      1130.f / 1280.f * float(Screen::width()), 750.f / 800.f * float(Screen::height())};
  return true;
}

}  // namespace glimmerfold
