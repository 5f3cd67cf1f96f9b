/*
 * Turns keyed tracks into a pose: ClipTime maps played seconds into the clip, Sample interpolates
 * each track there, and Apply combines the results with the rest pose and writes the transform.
 * Nothing is accumulated between calls, so each written channel depends only on the tracks, the
 * time and the rest pose given.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"

AnimationClip& AnimationClip::Track(Channel channel, std::vector<Key> keys, bool absolute) {
  tracks.push_back({channel, std::move(keys), absolute});
  return *this;
}

Vector3 AnimationClip::Sample(const TransformTrack& track, float time) {
  const auto& k = track.keys;
  // Neutral values: a relative track without keys leaves the rest pose as it is.
  if (k.empty()) return track.channel == Channel::Scale ? Vector3(1, 1, 1) : Vector3(0, 0, 0);
  if (time <= k.front().time) return k.front().value;
  if (time >= k.back().time) return k.back().value;
  for (size_t i = 1; i < k.size(); ++i) {
    if (time > k[i].time) continue;
    float span = k[i].time - k[i - 1].time;
    // With keys 0 at 0 s and -0.1 at 0.08 s, time 0.04 gives f = 0.5 and the value -0.05.
    float f = span > 0 ? (time - k[i - 1].time) / span : 1.f;
    return k[i - 1].value + (k[i].value - k[i - 1].value) * f;
  }
  return k.back().value;
}

float AnimationClip::ClipTime(double playedSeconds) const {
  // Also keeps fmod from dividing by zero.
  if (length <= 0) return 0;
  // Length 2 and 5 played seconds give 1; exactly 2 gives 0, the start.
  if (loop) return float(std::fmod(std::max(playedSeconds, 0.0), double(length)));
  return float(std::clamp(playedSeconds, 0.0, double(length)));
}

unsigned AnimationClip::Channels() const {
  unsigned mask = 0;
  for (auto& t : tracks) mask |= 1u << unsigned(t.channel);
  return mask;
}

AnimationClip::RestPose AnimationClip::Capture(const Transform& t) {
  return {t.localPosition(), t.localRotation(), t.localScale()};
}

void AnimationClip::Apply(Transform& t, float clipTime, const RestPose& rest, unsigned mask) const {
  Vector3 position = rest.position;
  Quaternion rotation = rest.rotation;
  Vector3 scale = rest.scale;
  unsigned written = 0;
  for (auto& track : tracks) {
    Vector3 v = Sample(track, clipTime);
    switch (track.channel) {
      case Channel::Position:
        position = track.absolute ? v : rest.position + v;
        break;
      case Channel::Rotation:
        rotation = track.absolute ? Quat::Euler(v) : rest.rotation * Quat::Euler(v);
        break;
      case Channel::Scale:
        scale = track.absolute ? v : rest.scale * v;
        break;
    }
    written |= 1u << unsigned(track.channel);
  }
  // Position, rotation and scale are bits 1, 2 and 4: a position-only clip with mask 5 also resets
  // scale and leaves rotation alone.
  unsigned out = written | mask;
  if (out & (1u << unsigned(Channel::Position))) t.SetLocalPosition(position);
  if (out & (1u << unsigned(Channel::Rotation))) t.SetLocalRotation(rotation);
  if (out & (1u << unsigned(Channel::Scale))) t.SetLocalScale(scale);
}
