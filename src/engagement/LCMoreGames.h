#pragma once
// The more-games panel of the level complete page: one promoted game at a time, the next
// one at each opening (also across launches, through "LastShownMGIndex"); an entry's
// button opens that game's link.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class GameObject;

namespace glimmerfold {

class LCMoreGames : public Behaviour {
 public:
  std::vector<Ref<GameObject>> MGList;  // one entry per promoted game, each with an image
  bool IsCreatedMGList = false;         // the entries have received their pictures

  static inline Ref<LCMoreGames> instance;

  LCMoreGames();

  void Awake() override;
  void Fields(FieldTable& t) override;

  // The promoted pictures (AdManager::MgImgList) go into the entries; count = their number.
  void CreateMGList(int count);
  void Open();
  void Close();
  void MGBtnClick(int index);

  // Picture name of entry i among the pictures the game got at run time.
  static std::string PictureName(size_t i);

 private:
  // Entry i shows AdManager::MgImgList[i] (or no picture while it has not arrived).
  void ShowPicture(size_t i);
  int MgListCount = 0;  // pictures handed over to the entries; 0 until then
};

}  // namespace glimmerfold
