#pragma once

class Behaviour;

namespace glimmerfold {

// The counter step both result pages take when they start. GameManager::adType counts the
// result pages of either kind over the run: on every second one (adType 1) the page calls
// its "ShowAd" 1.2 s later; on the others it calls its "NormalVideo" 1 s later, sets
// GameManager::videoAdType and starts the count again. Both targets are without effect:
// the adverts of these pages come from AdManager's scheduler.

class ResultPageCounter {
 public:
  // `page` registers "ShowAd" and "NormalVideo".
  static void CheckAdType(Behaviour& page);
};

}  // namespace glimmerfold
