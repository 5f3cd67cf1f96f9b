/*
 * Rotates through the promoted games, showing one entry per opening. CreateMGList hands
 * AdManager's pictures to the entries and records their number; Open advances the stored index,
 * shows that entry and refreshes its picture. AdManager's picture and link lists and the entries
 * share one index, so their order must match.
 */
#include "engagement/LCMoreGames.h"

#include <string>

#include "ads/AdManager.h"
#include "core/PrefKeys.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/base/Reflect.h"
#include "platform/object/GameObject.h"
#include "platform/services/Application.h"
#include "platform/services/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/visual/Picture.h"
#include "platform/visual/PictureStore.h"

namespace glimmerfold {

LCMoreGames::LCMoreGames() { GF_METHODS(Open, Close); }

void LCMoreGames::Awake() {
  instance = this;
  gameObject().SetActive(false);
}

std::string LCMoreGames::PictureName(size_t i) { return "mgImg" + std::to_string(i); }

void LCMoreGames::CreateMGList(int count) {
  // Open wraps at this number, so until it is set each opening shows the first entry.
  MgListCount = count;
  IsCreatedMGList = true;
  if (!AdManager::instance) return;
  const auto& pictures = AdManager::instance->MgImgList;
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (i >= MGList.size()) {
      Log("------ More games: " + std::to_string(pictures.size()) + " promoted games but only " +
          std::to_string(MGList.size()) + " entries; the rest are not shown");
      break;
    }
    ShowPicture(i);
  }
}

// AdManager::instance must exist: it is used unchecked here, and both callers test it first.
void LCMoreGames::ShowPicture(size_t i) {
  const auto& pictures = AdManager::instance->MgImgList;
  Image* image = i < MGList.size() && MGList[i] ? MGList[i]->GetComponentInChildren<Image>(true) : nullptr;
  if (!image || i >= pictures.size()) return;
  if (pictures[i]) {
    PictureStore::Put(PictureName(i), *pictures[i]);
    image->sprite = PictureName(i);
  } else {
    // An empty slot clears the sprite, so the entry does not keep an older picture.
    image->sprite.clear();
  }
}

void LCMoreGames::Open() {
  if (!AdManager::instance || AdManager::instance->MgImgList.empty()) return;
  gameObject().SetActive(true);
  for (auto& entry : MGList)
    if (entry) entry->SetActive(false);
  // From here on at least one entry exists, so falling back to index 0 is valid.
  if (MGList.empty()) return;
  const int last = PrefStore::GetInt(PrefKeys::LastShownMGIndex, -1);
  int next = last + 1;
  // With 3 pictures and 2 stored, next is 3 and wraps to 0.
  if (next >= MgListCount) next = 0;
  // The picture count can exceed the entries, and the stored number can be anything: with 5
  // pictures, 3 entries and 2 stored, next is 3, passes the wrap and is caught here before it
  // indexes MGList.
  if (next < 0 || next >= int(MGList.size())) {
    Log("------ More games: stored \"LastShownMGIndex\" " + std::to_string(last) + " does not fit " +
        std::to_string(MGList.size()) + " entries; starting again at the first");
    next = 0;
  }
  if (MGList[size_t(next)]) MGList[size_t(next)]->SetActive(true);
  // The list is filled when the last picture's download starts, so a picture may have come
  // in since: the entry shown takes what is there now.
  if (IsCreatedMGList) ShowPicture(size_t(next));
  // Stored after the correction, so a number that did not fit is replaced by a valid one.
  PrefStore::SetInt(PrefKeys::LastShownMGIndex, next);
}

void LCMoreGames::Close() { gameObject().SetActive(false); }

void LCMoreGames::MGBtnClick(int index) {
  const auto* links = AdManager::instance ? &AdManager::instance->MgLinkToList : nullptr;
  if (!links || index < 0 || index >= int(links->size())) {
    Log("------ More games: entry " + std::to_string(index) + " has no link in the configuration; nothing to open");
    return;
  }
  Application::OpenURL((*links)[size_t(index)]);
}

void LCMoreGames::Fields(FieldTable& t) { GF_FIELDS(t, IsCreatedMGList, MgListCount); }

}  // namespace glimmerfold
