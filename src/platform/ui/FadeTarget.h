#pragma once
// Something whose opacity a fade tween can animate: UI graphics, canvas groups, screen
// pictures and texts. Any component may implement it (3D renderers, for instance) and
// Tweener::FadeTo will find it.
class FadeTarget {
 public:
  virtual ~FadeTarget() = default;
  // Opacity 0..1.
  virtual float fadeAlpha() const = 0;
  virtual void SetFadeAlpha(float alpha) = 0;
};
