#pragma once
// Reads the two remote configuration documents at every start (the common one and the
// menu-ad one of the game's category, side by side) into AdManager, then fetches the
// pictures they name: the menu advert, which lets a returning player into the menu at once,
// and the more-games pictures, one after another. Nothing is kept on the device; whatever
// is not read keeps AdManager's value. Lives on its own object of the boot scene, kept alive
// so the picture chain may go on after the menu has opened.
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/Coroutine.h"
#include "platform/services/XmlElement.h"

namespace glimmerfold {

class XMLReader : public Behaviour {
 public:
  XmlElement MainNode;        // root "GameData" of the common document, once parsed
  XmlElement MainMenuAdNode;  // root "games" of the menu-ad document, once parsed
  XmlElement MoreGamesNode;   // "moregames" of the common document, or empty
  int NextMGIndex = 0;        // position of the next more-games picture to fetch

  static inline Ref<XMLReader> instance;

  void Awake() override;
  // Starts both document routines.
  void Start() override;
  void Fields(FieldTable& t) override;

  Routine LoadAllCommonXML();
  Routine LoadMenuAdXML();
  // Copy the parsed documents into AdManager, in the documents' reading order; a missing
  // value or a bad number stops the reading there (one error line), keeping what came before.
  void ReadAllCommonXmlData();
  void ReadMenuAdXmlData();
  // Fills MgImgList[Index] (fetched, or copied from an earlier slot with the same link) and
  // goes on with the next entry that has a link target.
  Routine DownloadImg(std::string url, int Index);
  // An earlier or later slot with the same picture link whose picture is in, or -1.
  int IsFoundMGLink(int Index);
  // Fetches the menu advert picture; for a returning player the menu opens as soon as it is in.
  Routine LoadMenuAd();

 private:
  bool moreGamesListBuilt_ = false;  // the more-games list has been asked for this run
};

}  // namespace glimmerfold
