#pragma once
// The game's own pictures, painted in code at start-up: surfaces for the 3D shapes and the
// icons of the pages. A MeshRenderer's `texture`, an Image's `sprite` or a ScreenPicture's
// `texture` may name any of them:
//   surfaces  "Crate" (a wooden crate face), "Wood" (planks), "Grass" (tiles every 4 units),
//             "Sand", "Brick"
//   boards    "CutoutHead", "CutoutBody", "CutoutHand" (painted cut-out character parts on a
//             transparent ground; shapes with them are cut out along the paint)
//   effects   "MuzzleFlash", "Glow", "Shard"
//   HUD       "Crosshair", "ShootButton", "ShootButtonPressed", "PauseButton", "HudTop"
//             (the level's top bar), "Alert" (a red wash at the screen's edges), "IconPlay", "IconPause",
//             "IconBack", "IconClose", "IconHome", "IconRetry", "IconNext", "IconCoin",
//             "IconLock", "IconStar", "IconStarEmpty", "IconSound", "IconSoundOff",
//             "IconMusic", "IconSettings", "IconBullet", "IconClock", "IconTarget",
//             "IconGift", "IconShare", "IconRate", "IconCart", "IconVideo"
//   shapes    "White", "Clear" (nothing: invisible tap areas), "Circle", "RoundedPanel",
//             "Gradient" (white, fading to clear at the top)
// Names are also found regardless of case, and by the names the level scene uses:
// "crosshair", "pause_button", "shoot_up", "shoot_down", "hud_top", "touchpad", "alert".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/visual/Picture.h"

namespace glimmerfold {

class ArtPictures {
 public:
  // The name a picture is painted under ("shoot_up" -> "ShootButton"), or "" when unknown.
  static std::string Canonical(std::string_view name);
  // Paints the picture of that name; nothing for an unknown name.
  static std::optional<Picture> Paint(std::string_view name);
  // Surfaces that tile (the texture repeats instead of stretching at its edges).
  static bool Tiles(std::string_view name);
  // Boards and effects whose clear parts cut the shape out.
  static bool CutsOut(std::string_view name);
  // Soft gradients and vignettes, which a coarse grid of their colours reproduces.
  static bool Smooth(std::string_view name);
  // The middle's half size of a picture painted as an edge wash (see PaintedArt::EdgeWash):
  // "Alert".
  static std::optional<float> EdgeWash(std::string_view name);
  static std::vector<std::string> Names();

  // The colour-blind marks of MeshRenderer::Pattern (Stripes, Dots, Rings, Checker, Zigzag):
  // ten layers of kPatternWidth × kPatternHeight. Red is the mark, green the label under it.
  // Layers 0-4 are bottle labels: one tenth of the way around (u) by the whole height (v),
  // the band between 14 % and 52 % of the height with a rim at each edge. Layers 5-9 are
  // the same marks all over, one cell per layer, for other shapes.
  static constexpr int kPatternWidth = 64;
  static constexpr int kPatternHeight = 256;
  static std::vector<Picture> PatternLayers();
};

}  // namespace glimmerfold
