#pragma once
// The game's sounds, synthesised in code (no sound file is copied from anywhere).
// Get() makes a clip on first request and returns the same clip afterwards; the samples
// themselves are only built when an audio output first asks for them.
//
// Names:
//   "Click" (alias "buttonSound")  short button click, 0.06 s
//   "GunShoot"                     gun shot: noise burst with a low thump, 0.35 s
//   "BottleShoot"                  a bottle breaking: bright glassy shards, 0.5 s
//   "SpclBottleShoot"              a special bottle: shards plus a rising chime, 0.8 s
//   "DeathSound"                   a falling groan for a knocked-down character, 1.2 s
//   "LowTimeAlert"                 two short beeps, 0.5 s (meant to loop while time runs low)
//   "MenuMusic", "SelectionMusic", "CompleteMusic", "FailedMusic"
//                                  looping chiptune patterns, 8 to 16 s each (menu page,
//                                  gun and level selection, level complete, level failed)
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace glimmerfold {

class ClipLibrary {
 public:
  // The clip of that name; an unknown name logs one line and gives null.
  static AudioClipPtr Get(std::string_view name);
  static bool Has(std::string_view name);
  // Every name Get() knows, aliases included.
  static std::vector<std::string> Names();
};

}  // namespace glimmerfold
