#pragma once
// Plays clips. Play() plays `clip` (the main voice, restarted by every Play);
// PlayOneShot() adds an overlapping voice that runs to its end on its own. The source
// counts as playing while any of its voices is: for the clip's length ÷ pitch in real
// (unscaled) seconds, forever while looping, and also while muted or at volume 0.
// Time scale 0 does not stop sound; AudioListener::pause does (positions freeze).
//
// With playOnAwake the main clip starts each time the source becomes enabled in an active
// object (or at its Start, when the clip was set only after it was attached); disabling
// the source or its object, or destroying it, stops all its voices.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/object/Behaviour.h"

class AudioSource : public Behaviour {
 public:
  AudioClipPtr clip;
  float volume = 1.f;       // 0..1
  bool mute = false;        // silent, but playback goes on
  bool loop = false;        // the main clip starts over at its end
  float pitch = 1.f;        // playback speed; below 0 counts as 0 (the voice holds)
  bool playOnAwake = true;  // set false on sources that code plays

  // Plays `clip` from its start on the main voice (one-shots go on). Play and PlayOneShot
  // do nothing while the source or its object is disabled.
  void Play();
  // Plays a clip once over whatever plays; volumeScale multiplies volume.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.f);
  // Stops the main voice and every one-shot.
  void Stop();
  // Holds every voice of this source where it is; isPlaying reads false until UnPause.
  void Pause();
  void UnPause();

  // Any voice of this source is sounding (not paused).
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the main clip (0 when it does not play).
  float time() const;
  // Moves the main voice to a position (seconds), when it plays.
  void SetTime(float seconds);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Fields(FieldTable& t) override;

 private:
  friend class AudioSystem;
  bool paused_ = false;
  bool autoPlayed_ = false;  // playback was started or stopped since the last enable
  // Copies read by Fields(), refreshed when Fields() is called.
  bool playingField_ = false;
  float timeField_ = 0;
  std::string clipName_;
};
