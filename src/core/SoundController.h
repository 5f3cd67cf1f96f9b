#pragma once
// The sound-effect player of a scene: clicks, gun shots and bottle shots, each played only
// while the effects switch "soundKey" is 0. Other scripts reach it through `Static`, set
// when it starts. Clicks and gun shots play on the audio source of its own object; bottle
// shots alternate between the two `audioSources` so that two breaks can overlap.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Ref.h"
#include "platform/object/Behaviour.h"

class AudioSource;

namespace glimmerfold {

class SoundController : public Behaviour {
 public:
  AudioClipPtr clickSound;                     // default: the synthesised "Click"
  AudioClipPtr GunShoot;                       // default: "GunShoot"
  AudioClipPtr BottleShoot;                    // default: "BottleShoot"
  AudioClipPtr SpclBottleShoot;                // default: "SpclBottleShoot"
  std::vector<Ref<AudioSource>> audioSources;  // two alternate players for bottle sounds

  // The scene's sound player (null until one starts, and after it is gone).
  static inline Ref<SoundController> Static;

  SoundController();

  void Start() override;
  void Fields(FieldTable& t) override;

  void PlayClickSound();
  void playgunshot();
  // The bottle break, on the first bottle source unless it is still playing.
  void Playbottleshoot();
  void playSpclbottleShoot();
  // Plays the clip once on audioSources[0], or on audioSources[1] while [0] is playing.
  void swithAudioSources(const AudioClipPtr& clip);

 private:
  static bool EffectsOn();
  void PlayOnOwnSource(const AudioClipPtr& clip);
};

}  // namespace glimmerfold
