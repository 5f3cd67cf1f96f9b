/*
 * Shows one menu page at a time with the music that belongs to it. Start picks the first page from
 * the static flags left by the previous scene; later changes go through ShowPage, which hides the
 * pages, activates the named one and then switches the track. Names and objects are matched by
 * position, PageNames[i] with allPages[i], so both lists must keep the same order. Update ties the
 * 3D guns and their background to the gun page.
 */
#include "menus/MenuCs.h"

#include "ads/AdManager.h"
#include "core/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Inspector.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/object/RunState.h"
#include "platform/services/PrefStore.h"

namespace glimmerfold {

namespace {
// Start values at every application start.
const RunState::Reset kRunState([] { MenuCs::fromLevelComplete = MenuCs::fromLevelFailed = MenuCs::showWS = false; });
}  // namespace

namespace {

// The music track of a page, or -1 for a page that keeps the music as it is.
int TrackOf(const std::string& page) {
  // The results are indexes into allSounds, so the order of that list has to match these numbers.
  if (page == "menu") return 0;
  if (page == "levelselection" || page == "gunselection") return 1;
  if (page == "levelcomplete") return 2;
  if (page == "levelfailed") return 3;
  return -1;
}

// Leaves an object alone that is already in the wanted state, which lets Update call this every
// frame without repeated switching.
void SetActiveIfAssigned(const Ref<GameObject>& obj, bool active) {
  if (obj && obj->activeSelf() != active) obj->SetActive(active);
}

}  // namespace

MenuCs::MenuCs() {
  RegisterMethodWithText("ShowPage", [this](std::string_view page) { ShowPage(std::string(page)); });
  GF_METHODS(HideAllPages);
}

void MenuCs::Awake() {
  _instance = this;
  // Tools ask which page shows; the answer follows whichever menu controller is alive.
  Inspector::currentPage = [] { return _instance ? _instance->VisiblePage() : std::nullopt; };
}

void MenuCs::Start() {
  // The order sets the priority: a result flag wins over showWS. It is cleared as it is used, so a
  // later load of the scene does not show the same result again.
  if (fromLevelComplete) {
    fromLevelComplete = false;
    ShowPage("levelcomplete");
  } else if (fromLevelFailed) {
    fromLevelFailed = false;
    ShowPage("levelfailed");
  } else if (showWS) {
    ShowPage("gunselection");  // showWS stays set until "homeBtnLC"
  } else {
    ShowPage("menu");
  }
  if (AdManager::instance)
    AdManager::instance->RunActions(AdManager::PageType::Menu, PrefStore::GetInt(PrefKeys::unlockedLevels), 0);
}

void MenuCs::Update() {
  GameObject* gunPage = Page("gunselection");
  // This also sees inactive parents, so the guns vanish when something above the page is switched
  // off.
  const bool gunPageOpen = gunPage && gunPage->activeInHierarchy();
  SetActiveIfAssigned(All3DGuns, gunPageOpen);
  SetActiveIfAssigned(GunBg, gunPageOpen);
}

void MenuCs::HideAllPages() {
  for (auto& page : allPages) SetActiveIfAssigned(page, false);
}

// A name without a page leaves everything hidden and shownPage_ empty.
void MenuCs::ShowPage(const std::string& currentPage) {
  HideAllPages();
  shownPage_.clear();
  if (GameObject* page = Page(currentPage)) {
    page->SetActive(true);
    shownPage_ = currentPage;
  }
  if (TrackOf(currentPage) >= 0) PlaySound(currentPage);
}

void MenuCs::PlaySound(const std::string& currentSound) {
  if (PrefStore::GetInt(PrefKeys::musicKey, 0) != 0) return;  // music off: every track stays as it is
  // Tracks are switched by volume alone; none is stopped or restarted here.
  for (auto& track : allSounds)
    if (track) track->volume = 0;
  const int entry = TrackOf(currentSound);
  if (entry >= 0 && entry < int(allSounds.size()) && allSounds[size_t(entry)]) allSounds[size_t(entry)]->volume = 1;
}

GameObject* MenuCs::Page(const std::string& name) const {
  // The loop ends with the shorter list, so a name without an object gives null.
  for (size_t i = 0; i < PageNames.size() && i < allPages.size(); ++i)
    if (name == PageNames[i]) return allPages[i].get();
  return nullptr;
}

// Asks the objects themselves instead of shownPage_, so a page switched on or off elsewhere is
// still reported correctly.
std::optional<std::string> MenuCs::VisiblePage() const {
  for (size_t i = 0; i < PageNames.size() && i < allPages.size(); ++i)
    if (allPages[i] && allPages[i]->activeInHierarchy()) return std::string(PageNames[i]);
  return std::nullopt;
}

void MenuCs::Fields(FieldTable& t) {
  t.Add("shownPage", shownPage_);
  GF_FIELDS(t, fromLevelComplete, fromLevelFailed, showWS, All3DGuns, GunBg);
}

}  // namespace glimmerfold
