#pragma once
// The sound of an effect copy: one clip drawn from Sounds, played once when the copy
// starts (while the effects switch "soundKey" is 0), at the game's time scale as pitch
// (never below 0.5), kept in step every frame.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class AudioSource;

namespace glimmerfold {

class AS_SoundOnHit : public Behaviour {
 public:
  Ref<AudioSource> audiosource;  // the source on its own object, taken at start
  std::vector<AudioClipPtr> Sounds;

  void Start() override;
  void Update() override;

 private:
  static float Pitch();
};

}  // namespace glimmerfold
