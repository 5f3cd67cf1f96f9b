// "ThemeSelection": the older flow's theme chooser, three theme pictures over a backdrop on
// an 800 x 1280 page, and the way back to the main menu.
#include "platform/object/GameObject.h"
#include "platform/ui/ScreenPicture.h"
#include "progression/ThemeSelection.h"
#include "scenes/OlderSceneParts.h"
#include "scenes/SceneBuilders.h"

namespace glimmerfold {

using namespace OlderParts;

bool BuildThemeSelectionScene() {
  SoundPlayerAndCamera({0.08f, 0.1f, 0.16f, 1});
  const Page page{800, 1280};
  GameObject* root = GameObject::Create("ThemeSelection");
  auto* themes = root->AddComponent<ThemeSelection>();
  Transform* t = &root->transform();
  // Fills the page at z 0; the cards, the way back and the title use z 1 to lie over it.
  themes->BG = &Picture(t, page, "BG", "", {0, 0}, {800, 1280}, {0.12f, 0.16f, 0.26f, 1}, 0);
  const Color tints[3] = {{0.85f, 0.55f, 0.2f, 1}, {0.3f, 0.62f, 0.36f, 1}, {0.36f, 0.42f, 0.8f, 1}};
  // Lets the loop fill the component's three references in order; this array and the tints must
  // stay as long as the loop.
  Ref<ScreenPicture>* fields[3] = {&themes->Theme1, &themes->Theme2, &themes->Theme3};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Theme" + std::to_string(i + 1);
    // The corners step down through y = 900, 580 and 260, leaving 37 between cards 283 high. The
    // side margins are 250 each, and the lowest card clears the back picture, whose top is at 140.
    ScreenPicture& p = Picture(t, page, name, "", {250, 900.f - 320.f * float(i)}, {300, 283}, tints[i], 1);
    Label(p, page, {300, 283}, name + "Label", "THEME " + std::to_string(i + 1), 30);
    *fields[i] = &p;
  }
  ScreenPicture& back = Picture(t, page, "Back", "", {247, 40}, {305, 100}, {0.5f, 0.2f, 0.2f, 1}, 1);
  Label(back, page, {305, 100}, "BackLabel", "BACK", 26);
  themes->Back = &back;
  Text(t, page, "ThemeTitle", "CHOOSE A THEME", {400, 1230}, 34, Color::Yellow());
  return true;
}

}  // namespace glimmerfold
