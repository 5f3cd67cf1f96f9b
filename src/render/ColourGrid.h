#pragma once
// A picture's colours at the crossings of a few lines across it, for drawing it from vertex
// colours instead of texture lookups (software GL looks a texture up at several times the
// cost of colouring a pixel from its corners). Between the lines the colour runs linearly,
// as a linear texture filter would run it.
//
// Two kinds of picture have one:
//   - a picture that is the same all along one axis (a bar's vertical gradient): lines through
//     its pixel centres along the other axis, so the bands reproduce the texture, less the
//     lines that a straight run between their neighbours gives to within kMergeTolerance;
//   - a smooth picture (soft gradients, vignettes: the painter says which): a 16 x 16 grid.
#include <vector>

#include "platform/base/Math.h"
#include "platform/visual/Picture.h"

namespace gf::render {

struct ColourGrid {
  std::vector<float> u, v;    // the lines, 0..1 from the left and from the bottom, rising
  std::vector<Color> colors;  // u.size() x v.size(), rows from v = 0 up

  bool empty() const { return colors.empty(); }
  // Where a point falls between two lines: the lower one and the way to the next (0..1).
  struct Spot {
    size_t line = 0;
    float t = 0;
  };
  Spot AlongU(float x) const { return Locate(u, x); }
  Spot AlongV(float y) const { return Locate(v, y); }
  // The colour at (u, v) in 0..1, between the lines.
  Color At(float x, float y) const { return At(AlongU(x), AlongV(y)); }
  Color At(Spot x, Spot y) const;

  // The grid of a picture (rows of pixels from the top), or an empty one when the picture is
  // neither the same along an axis nor `smooth`.
  static ColourGrid Of(const Picture& picture, bool smooth);
  static constexpr int kSmoothCells = 16;
  // Pictures longer than this along their varying axis keep their texture.
  static constexpr int kMaxBands = 256;
  // How far (0..1, each channel) a merged band may stray from the pixel it stands for: one
  // step of 8-bit colour, which a painted gradient's own rounding to steps already makes.
  static constexpr float kMergeTolerance = 1.f / 255.f;

 private:
  static Spot Locate(const std::vector<float>& lines, float x);
};

}  // namespace gf::render
