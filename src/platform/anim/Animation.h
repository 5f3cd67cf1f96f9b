#pragma once
// Legacy clip player: clips by name, played one at a time by scaled game time in the
// Update pass, posing the transform like Animator does (relative to the rest pose taken
// when the first clip starts).
//
// Play(name) on the clip that is already playing lets it go on (so calling it every frame
// is fine); a clip that has finished starts over. A non-looping clip holds its last pose
// when it ends.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/object/Behaviour.h"

class Animation : public Behaviour {
 public:
  std::vector<AnimationClip> clips;
  std::string clip;               // default clip, for Play() and playAutomatically
  bool playAutomatically = true;  // play `clip` (when set) as the component starts

  // Plays the clip of that name; false (and one log line) when there is none.
  bool Play(std::string_view clipName);
  bool Play();
  void Stop();
  // Starts the playing clip over from its beginning.
  void Rewind();
  bool IsPlaying(std::string_view clipName) const;
  bool isPlaying() const { return playing_ >= 0; }
  const AnimationClip* GetClip(std::string_view clipName) const;
  Animation& AddClip(AnimationClip c);
  // Seconds into the playing clip.
  float time() const { return float(time_); }

  void Start() override;
  void Update() override;
  void Fields(FieldTable& t) override;

 private:
  int playing_ = -1;  // index into clips
  std::string playingName_;
  std::string lastMissing_;
  double time_ = 0;
  AnimationClip::RestPose rest_;
  bool hasRest_ = false;
  bool isPlayingField_ = false;
};
