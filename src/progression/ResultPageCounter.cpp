/*
 * Schedules one of two named methods on the given page, chosen by GameManager::adType; a value of
 * 1 stays unchanged here.
 */
#include "progression/ResultPageCounter.h"

#include "gameplay/GameManager.h"
#include "platform/object/Behaviour.h"

namespace glimmerfold {

void ResultPageCounter::CheckAdType(Behaviour& page) {
  if (GameManager::adType == 1) {
    page.Invoke("ShowAd", 1.2f);
  } else {
    GameManager::videoAdType = 1;
    page.Invoke("NormalVideo", 1.f);
    GameManager::adType = 0;
  }
}

}  // namespace glimmerfold
