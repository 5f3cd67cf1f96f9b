#pragma once
// The page of a fixed theme (themes 2 and 3) on an 800 x 1280 design page: backdrop, eight
// level tiles in two rows, the way back, the "not in the game yet" notice and the loading
// picture. Filled into the theme's script, whose fields have the same names in both.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/ui/ScreenPicture.h"
#include "scenes/OlderSceneParts.h"

namespace glimmerfold {

template <class Script>
void BuildFixedThemePage(int theme, Color tint) {
  using namespace OlderParts;
  const Page page{800, 1280};
  SoundPlayerAndCamera({0.06f, 0.08f, 0.12f, 1});
  GameObject* root = GameObject::Create("SelectLevel" + std::to_string(theme - 1));
  auto* s = root->AddComponent<Script>();
  Transform* t = &root->transform();
  s->BG = &Picture(t, page, "BG", "", {0, 0}, {800, 1280}, {0.1f, 0.14f, 0.22f, 1}, 0);
  Text(t, page, "ThemeTitle", "THEME " + std::to_string(theme), {400, 1180}, 36, Color::Yellow());
  for (int i = 0; i < 8; ++i) {
    const int level = i + Script::kFirstLevel;
    ScreenPicture& tile = Picture(t, page, "T1Levels(" + std::to_string(i + 1) + ")", "IconStarEmpty",
                                  {95.f + 160.f * float(i % 4), 820.f - 260.f * float(i / 4)}, {97, 89}, tint, 1);
    Label(tile, page, {97, 89}, "LevelNumber(" + std::to_string(i + 1) + ")", std::to_string(level), 26,
          Color::Black());
    s->T1Levels.emplace_back(&tile);
  }
  ScreenPicture& back = Picture(t, page, "Back", "", {250, 60}, {300, 95}, {0.5f, 0.2f, 0.2f, 1}, 1);
  Label(back, page, {300, 95}, "BackLabel", "BACK", 26);
  s->Back = &back;
  ScreenPicture& notice =
      Picture(t, page, "LockImageForLevel", "", {100, 260}, {600, 200}, {0.12f, 0.1f, 0.1f, 0.92f}, 4);
  Label(notice, page, {600, 200}, "LockNoticeText", "THIS LEVEL IS COMING SOON", 26, Color::Yellow());
  s->LockImageForLevel = &notice;
  s->loading = &Picture(t, page, "loading", "", {0, 0}, {800, 1280}, {0, 0, 0, 0.85f}, 9);
  Label(*s->loading, page, {800, 1280}, "LoadingLabel", "LOADING...", 40);
}

}  // namespace glimmerfold
