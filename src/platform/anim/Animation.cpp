/*
 * Selects a clip by name, advances its time each update and poses the transform relative to a rest
 * pose. Play sets the index and time, Update does the posing, and index -1 means that nothing
 * plays. Stop changes only the index, so time, name and pose remain.
 */
#include "platform/anim/Animation.h"

#include "platform/base/FieldTable.h"
#include "platform/base/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Time.h"

const AnimationClip* Animation::GetClip(std::string_view clipName) const {
  for (auto& c : clips)
    if (c.name == clipName) return &c;
  return nullptr;
}

Animation& Animation::AddClip(AnimationClip c) {
  clips.push_back(std::move(c));
  return *this;
}

bool Animation::Play() {
  return Play(clip.empty() && !clips.empty() ? std::string_view(clips.front().name) : std::string_view(clip));
}

bool Animation::Play(std::string_view clipName) {
  int index = -1;
  // No early exit: among clips of the same name the last one plays, while GetClip returns the
  // first.
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == clipName) index = int(i);
  if (index < 0) {
    if (clipName == lastMissing_) return false;  // said once already (callers may ask every frame)
    lastMissing_ = std::string(clipName);
    Log("Animation on \"" + gameObject().name + "\": no clip \"" + std::string(clipName) + "\"");
    return false;
  }
  if (playing_ == index) return true;  // already playing: it goes on
  if (!hasRest_) {
    // Taken once and kept, so offsets from later clips do not pile up on an already animated pose.
    rest_ = AnimationClip::Capture(transform());
    hasRest_ = true;
  }
  playing_ = index;
  playingName_ = clips[size_t(index)].name;
  time_ = 0;
  return true;
}

void Animation::Stop() { playing_ = -1; }

void Animation::Rewind() { time_ = 0; }

bool Animation::IsPlaying(std::string_view clipName) const { return playing_ >= 0 && playingName_ == clipName; }

void Animation::Start() {
  // A clip started by code before Start is not replaced by the default.
  if (playAutomatically && !clip.empty() && !isPlaying()) Play(clip);
}

void Animation::Update() {
  if (playing_ < 0 || playing_ >= int(clips.size())) {
    playing_ = -1;
    return;
  }
  const AnimationClip& c = clips[size_t(playing_)];
  time_ += double(Time::deltaTime()) * double(c.speed);
  unsigned mask = 0;
  // Collects the channels of every clip, so one moved by an earlier clip returns to rest when this
  // clip lacks it.
  for (auto& k : clips) mask |= k.Channels();
  c.Apply(transform(), c.ClipTime(time_), rest_, mask);
  if (!c.loop && time_ + 1e-6 >= double(c.length)) playing_ = -1;  // holds the last pose
}

void Animation::Fields(FieldTable& t) {
  isPlayingField_ = isPlaying();
  t.Add("clip", playingName_);
  t.Add("isPlaying", isPlayingField_);
  t.Add("time", time_);
}
