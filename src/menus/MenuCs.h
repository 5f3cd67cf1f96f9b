#pragma once
// The page controller of the menu scene (and of "ResultScene", which carries the same
// pages): exactly one of six full-screen pages is visible. At start it opens the page the
// level scene asked for through the static flags, otherwise the gun page after "lcNext",
// otherwise the main menu. Each page has its music track; the 3D gun models show while
// the gun page is open.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class AudioSource;
class GameObject;

namespace glimmerfold {

class MenuCs : public Behaviour {
 public:
  // One object per page, in the order of PageNames ("menu" first).
  std::vector<Ref<GameObject>> allPages;
  Ref<GameObject> All3DGuns;   // the 3D gun models behind the gun page
  Ref<GameObject> GunBg;       // the backdrop behind those models
  Ref<AudioSource> buttonSnd;  // click of the page buttons (also the gun page's continue)
  // Looping music, entries 0..3: menu, gun and level selection, level complete, level
  // failed. They start silent (volume 0); only the music rule and the settings page raise one.
  std::vector<Ref<AudioSource>> allSounds;

  // The controller of the current menu scene, set when it is created.
  static inline Ref<MenuCs> _instance;
  // Open the level complete page at the next start of the controller (one-shot).
  static inline bool fromLevelComplete = false;
  // Open the level failed page (looked at only when fromLevelComplete is false).
  static inline bool fromLevelFailed = false;
  // With neither result flag set, open the gun page instead of the main menu. Set by
  // "lcNext", cleared only by "homeBtnLC".
  static inline bool showWS = false;

  // The page names ShowPage accepts, in the order of allPages.
  static constexpr std::array<const char*, 6> PageNames{"menu",           "settings",      "gunselection",
                                                        "levelselection", "levelcomplete", "levelfailed"};

  MenuCs();

  void Awake() override;
  void Start() override;
  // The 3D gun display follows the gun page.
  void Update() override;
  void Fields(FieldTable& t) override;

  // Hides every page, then shows the named one and picks its music. An unknown name
  // leaves every page hidden.
  void ShowPage(const std::string& currentPage);
  void HideAllPages();
  // Makes the page's track the only audible one; with music off ("musicKey" 1) no volume changes.
  void PlaySound(const std::string& currentSound);

  // The page object of a name, or null.
  GameObject* Page(const std::string& name) const;
  // The name of the page visible now, if any.
  std::optional<std::string> VisiblePage() const;

 private:
  std::string shownPage_;  // for the driver's "find"
};

}  // namespace glimmerfold
