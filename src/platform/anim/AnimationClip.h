#pragma once
// Motion data of one animation state or legacy clip: a length, a loop flag and transform
// tracks (local position, local rotation as Euler degrees, local scale), each a list of
// keys interpolated linearly and held before the first and after the last key.
//
// Tracks are relative to the pose the object had when its animator first played
// (the rest pose) unless marked absolute:
//   Position  rest position + value
//   Rotation  rest rotation, then turned by Euler(value) about the object's own axes
//   Scale     rest scale × value (per axis)
// Absolute tracks set the local value outright.
//
//   AnimationClip shoot{"Shoot", 0.25f};
//   shoot.Track(AnimationClip::Channel::Position, {{0, {0, 0, 0}}, {0.08f, {0, 0, -0.1f}}, {0.25f, {0, 0, 0}}});
#include <string>
#include <vector>

#include "platform/base/Math.h"

class Transform;

class AnimationClip {
 public:
  enum class Channel { Position = 0, Rotation = 1, Scale = 2 };
  struct Key {
    float time = 0;  // seconds from the clip's start
    Vector3 value{0, 0, 0};
  };
  struct TransformTrack {
    Channel channel = Channel::Position;
    std::vector<Key> keys;  // in time order
    bool absolute = false;
  };
  struct RestPose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
  };

  std::string name;
  float length = 1.f;  // seconds
  bool loop = false;
  float speed = 1.f;  // multiplies the time the clip advances by
  std::vector<TransformTrack> tracks;

  AnimationClip() = default;
  AnimationClip(std::string name, float length, bool loop = false)
      : name(std::move(name)), length(length), loop(loop) {}

  // Adds a track; returns the clip for chaining.
  AnimationClip& Track(Channel channel, std::vector<Key> keys, bool absolute = false);

  // A track's value at a clip time (seconds).
  static Vector3 Sample(const TransformTrack& track, float time);
  // Clip time for seconds played: wraps when looping, stops at the end otherwise.
  float ClipTime(double playedSeconds) const;
  // Bit (1 << channel) for each channel this clip animates.
  unsigned Channels() const;
  // Poses the transform at a clip time. Channels in `mask` that this clip has no track for
  // go back to the rest pose; channels outside the mask and this clip are left alone.
  void Apply(Transform& t, float clipTime, const RestPose& rest, unsigned mask) const;
  static RestPose Capture(const Transform& t);
};
