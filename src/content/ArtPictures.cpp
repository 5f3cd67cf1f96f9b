/*
 * Paints pictures from formulas: shapes are functions that give a signed distance, and surfaces
 * come from seeded noise, so a name yields the same pixels each time. Paint turns the asked name
 * into its listed spelling through Canonical, picks a painter, and the painter lays shapes over
 * one another on a Canvas whose Take makes the final 8-bit picture. The questions about a picture,
 * such as Tiles and CutsOut, go through Canonical too. PatternLayers stands apart and writes
 * coverage values straight into the colour channels. A new picture needs both a listed name and a
 * branch that paints it.
 */
#include "content/ArtPictures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/base/Math.h"

namespace glimmerfold {

namespace {

using V2 = glm::vec2;
using Sdf = std::function<float(V2)>;

// ---------------------------------------------------------------- distance shapes
// All in picture units: (0, 0) bottom-left, (1, 1) top-right; negative inside.
float Circle(V2 p, V2 c, float r) { return glm::length(p - c) - r; }
float Box(V2 p, V2 c, V2 half, float round = 0) {
  V2 q = glm::abs(p - c) - (half - V2(round));
  return glm::length(glm::max(q, V2(0))) + std::min(std::max(q.x, q.y), 0.f) - round;
}
// A line with round ends: h is the nearest place between a and b, held to 0..1. The tiny floor on
// the divisor keeps a zero length segment from dividing by zero; it then acts as a circle round a.
float Segment(V2 p, V2 a, V2 b, float r) {
  V2 pa = p - a, ba = b - a;
  float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.f, 1.f);
  return glm::length(pa - ba * h) - r;
}
float Ring(V2 p, V2 c, float r, float halfWidth) { return std::fabs(glm::length(p - c) - r) - halfWidth; }
// Keeps the smallest squared distance to an edge and flips the sign for each edge that a level ray
// from p crosses, so an odd number of crossings means inside. Either winding works, and so do
// hollow outlines such as stars. Neighbouring points must differ, because the squared edge length
// is a divisor.
float Polygon(V2 p, const std::vector<V2>& v) {
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    V2 e = v[j] - v[i], w = p - v[i];
    V2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
    d = std::min(d, glm::dot(b, b));
    // The height test takes in the lower end of an edge and leaves out the upper one. A ray
    // through a corner where the outline carries on upward is then counted once, and a level edge
    // is skipped.
    bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
// With turn 0 the first corner is a tip pointing straight up, and the rest follow
// counter-clockwise, tips and notches in turn. Five points give ten corners, 36 degrees apart.
std::vector<V2> StarPoints(V2 c, float outer, float inner, int points, float turn = 0) {
  std::vector<V2> v;
  for (int i = 0; i < points * 2; ++i) {
    float a = turn + 3.14159265f * 0.5f + float(i) * 3.14159265f / float(points);
    float r = i % 2 ? inner : outer;
    v.push_back(c + V2(std::cos(a), std::sin(a)) * r);
  }
  return v;
}

// ---------------------------------------------------------------- noise
float Hash(int x, int y, int seed) {
  // Unsigned arithmetic wraps on overflow by definition, so large products and negative cells
  // (PaintBrick passes column -1) give a stable result.
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // The low 24 bits are as many as a float holds exactly; dividing by their largest value gives 0
  // to 1 with both ends possible.
  return float((h ^ (h >> 16)) & 0xFFFFFF) / float(0xFFFFFF);
}
// Value noise that repeats every `period` cells, so surfaces tile.
float Noise(V2 p, int period, int seed) {
  int x0 = int(std::floor(p.x)), y0 = int(std::floor(p.y));
  float fx = p.x - float(x0), fy = p.y - float(y0);
  // In C++ the remainder takes the sign of the left side, so the second step is needed for
  // negative cells: with period 4, cell -1 gives (-1 + 4) % 4 = 3, the same value as the last
  // cell.
  auto w = [period](int v) { return ((v % period) + period) % period; };
  float a = Hash(w(x0), w(y0), seed), b = Hash(w(x0 + 1), w(y0), seed);
  float c = Hash(w(x0), w(y0 + 1), seed), d = Hash(w(x0 + 1), w(y0 + 1), seed);
  // Easing makes the slope zero at each cell border; plain linear blending would show the grid as
  // creases.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}
// Adds layers of noise, each twice as fine and half as strong. The period doubles along with the
// position, so each layer still repeats over the same stretch of the picture. Dividing by the sum
// of the weights (0.5 + 0.25 + 0.125 = 0.875 for three octaves) keeps the result in 0..1. It needs
// at least one octave, or it divides zero by zero.
float Fbm(V2 p, int period, int seed, int octaves = 4) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise(p, period, seed + i) * amp;
    norm += amp;
    p *= 2.f;
    period *= 2;
    amp *= 0.5f;
  }
  return sum / norm;
}

// ---------------------------------------------------------------- canvas
struct Rgba {
  // One struct serves two forms: painters pass colours with plain alpha, while the pixels kept in
  // Canvas have their colour already multiplied by alpha.
  float r, g, b, a;
};
constexpr Rgba C(float r, float g, float b, float a = 1) { return {r, g, b, a}; }

// A square picture that starts fully transparent and is painted back to front: each call covers
// what earlier calls left, so reordering calls changes what shows. Each call also evaluates its
// shape at every pixel, which is 65,536 times for a size of 256.
class Canvas {
 public:
  explicit Canvas(int size) : n_(size), px_(size_t(size) * size_t(size), Rgba{0, 0, 0, 0}) {}
  int size() const { return n_; }
  // Paints colour over the canvas where the shape is, with a soft pixel edge.
  void Fill(const Sdf& shape, Rgba c) {
    ForEach([&](V2 p, Rgba& dst) { Over(dst, c, Coverage(shape(p))); });
  }
  // The line is centred on the outline, half its width inside the shape and half outside, so a
  // stroke also widens the figure a little.
  void Stroke(const Sdf& shape, float width, Rgba c) {
    Fill([&](V2 p) { return std::fabs(shape(p)) - width * 0.5f; }, c);
  }
  // Colour from a function of the position, painted inside the shape.
  void Shade(const Sdf& shape, const std::function<Rgba(V2)>& colour) {
    ForEach([&](V2 p, Rgba& dst) {
      float cov = Coverage(shape(p));
      // Skips the colour function, which is often layered noise, where the shape does not reach.
      if (cov > 0) Over(dst, colour(p), cov);
    });
  }
  // A figure with a dark shadow below it: icons read on light and dark pages alike.
  void Icon(const Sdf& shape, Rgba c = C(1, 1, 1)) {
    // Reading the shape three pixels higher draws it three pixels lower. Taking 1/n off the
    // distance then grows the shadow by a pixel on each side, so it peeks out around the figure
    // too.
    float off = 3.f / float(n_);
    Fill([&](V2 p) { return shape(p + V2(0, off)) - 1.f / float(n_); }, C(0, 0, 0, 0.35f));
    Fill(shape, c);
  }
  // Flips the rows, since canvas y 0 is the bottom and the picture starts with the top row, and
  // divides the alpha back out of the colour. A half covered white pixel is held as 0.5 in all
  // four values and leaves as 255, 255, 255, 128. Fully transparent pixels come out as zeros.
  Picture Take() const {
    Picture pic;
    pic.width = pic.height = n_;
    pic.rgba.resize(size_t(n_) * size_t(n_) * 4);
    for (int y = 0; y < n_; ++y)
      for (int x = 0; x < n_; ++x) {
        const Rgba& s = px_[size_t(y) * size_t(n_) + size_t(x)];
        uint8_t* d = &pic.rgba[(size_t(n_ - 1 - y) * size_t(n_) + size_t(x)) * 4];
        float a = std::clamp(s.a, 0.f, 1.f);
        float inv = a > 0 ? 1.f / a : 0.f;  // stored premultiplied
        d[0] = uint8_t(std::clamp(s.r * inv, 0.f, 1.f) * 255.f + 0.5f);
        d[1] = uint8_t(std::clamp(s.g * inv, 0.f, 1.f) * 255.f + 0.5f);
        d[2] = uint8_t(std::clamp(s.b * inv, 0.f, 1.f) * 255.f + 0.5f);
        d[3] = uint8_t(a * 255.f + 0.5f);
      }
    return pic;
  }

 private:
  // Turns a distance into the share of the pixel that is covered: half on the outline, full from
  // half a pixel inside, none from half a pixel outside. At size 256 a distance of -0.001 gives
  // 0.5 + 0.256 = 0.756. Shapes must therefore return distances in picture units; a wrongly scaled
  // one gets blurred or jagged edges.
  float Coverage(float d) const { return std::clamp(0.5f - d * float(n_), 0.f, 1.f); }
  // Since the target holds multiplied colour, the transparent black of an empty canvas adds
  // nothing, and soft edges keep the paint's own colour instead of darkening.
  static void Over(Rgba& dst, Rgba c, float cov) {
    float a = c.a * cov;
    dst.r = c.r * a + dst.r * (1 - a);
    dst.g = c.g * a + dst.g * (1 - a);
    dst.b = c.b * a + dst.b * (1 - a);
    dst.a = a + dst.a * (1 - a);
  }
  template <class F>
  void ForEach(F f) {
    // Shapes are measured at pixel centres, hence the half added to x and y, which also keeps
    // positions strictly between 0 and 1. Painters rely on that when they turn p.y into a plank
    // number.
    for (int y = 0; y < n_; ++y)
      for (int x = 0; x < n_; ++x)
        f(V2((float(x) + 0.5f) / float(n_), (float(y) + 0.5f) / float(n_)), px_[size_t(y) * size_t(n_) + size_t(x)]);
  }
  int n_;
  std::vector<Rgba> px_;
};

// t is not held to 0..1: 0 gives a, 1 gives b, and values beyond overshoot. Callers with a wider
// range clamp it first.
Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Leaves alpha alone. A factor above 1 is allowed, as the brick tones use; any channel that passes
// 1 is cut off in Take.
Rgba Scale(Rgba a, float k) { return {a.r * k, a.g * k, a.b * k, a.a}; }
// One whole picture width inside the shape, which gives full coverage at any canvas size.
float Everywhere(V2) { return -1; }

// ---------------------------------------------------------------- surfaces
// Wood with grain running along x; `seed` varies the planks.
Rgba WoodAt(V2 p, int seed, Rgba light, Rgba dark) {
  // Squeezing y far more than x draws the noise out into streaks along x. The factor 3 on x
  // matches the period 3, so the grain meets itself at the left and right edges; change both
  // together.
  float grain = Fbm(V2(p.x * 3.f, p.y * 40.f), 3, seed, 3);
  // The grain shifts the phase of the sine by up to 10 * 1.3 = 13 radians, which makes the bands
  // wander instead of running as straight lines.
  float rings = 0.5f + 0.5f * std::sin((p.y * 60.f + grain * 10.f) * 1.3f);
  float k = std::clamp(0.35f * rings + 0.65f * grain, 0.f, 1.f);
  return Mix(dark, light, k);
}

Picture PaintCrate() {
  Canvas c(256);
  const Rgba light = C(0.80f, 0.60f, 0.36f), dark = C(0.58f, 0.39f, 0.20f);
  const Rgba frameLight = C(0.70f, 0.49f, 0.27f), frameDark = C(0.46f, 0.29f, 0.14f);
  const Rgba gap = C(0.22f, 0.13f, 0.06f);
  // Four planks across, with dark gaps.
  c.Shade(Everywhere, [&](V2 p) {
    // Heights below 1 give planks 0 to 3. Each plank has its own seed and sideways shift, so the
    // grain does not run on across a gap, and its own tone between 0.92 and 1.
    int plank = int(p.y * 4.f);
    Rgba w = WoodAt(p + V2(0.37f * float(plank), 0), 11 + plank, light, dark);
    return Scale(w, 0.92f + 0.08f * Hash(plank, 0, 5));
  });
  for (int i = 1; i < 4; ++i) c.Fill([i](V2 p) { return std::fabs(p.y - float(i) / 4.f) - 0.006f; }, gap);
  // The frame and the diagonal brace, each with a shadow line inside.
  const float fw = 0.11f;
  // A negated box is negative outside the inner square, which leaves a border fw wide along the
  // picture's edges.
  auto frame = [fw](V2 p) { return -Box(p, V2(0.5f), V2(0.5f - fw)); };
  auto brace = [fw](V2 p) { return Segment(p, V2(fw, fw), V2(1 - fw, 1 - fw), fw * 0.55f); };
  // Shifting the sample right and down moves the shadow left and up. It has to be painted before
  // the brace, which then covers all but that upper left rim.
  c.Fill([&](V2 p) { return brace(p + V2(0.012f, -0.012f)); }, C(0.15f, 0.08f, 0.03f, 0.45f));
  // Turns the grain by 45 degrees to run along the brace. The factor 0.7 is close to 1 / sqrt(2),
  // which undoes the stretch that x + y and y - x bring.
  c.Shade(brace, [&](V2 p) { return WoodAt(V2(p.x + p.y, p.y - p.x) * 0.7f, 21, frameLight, frameDark); });
  c.Stroke(brace, 0.008f, gap);
  c.Shade(frame, [&](V2 p) {
    // Picks the board by the nearer edge, so the boards meet in slanted joints at the corners. At
    // (0.05, 0.5) the left edge is nearer, 0.05 against 0.5, and x and y are swapped to make the
    // grain run upward. The frame is painted after the brace to cover the brace's ends.
    bool side = std::min(p.x, 1 - p.x) < std::min(p.y, 1 - p.y);
    return side ? WoodAt(V2(p.y, p.x), 31, frameLight, frameDark) : WoodAt(p, 41, frameLight, frameDark);
  });
  c.Stroke([&](V2 p) { return Box(p, V2(0.5f), V2(0.5f - fw)); }, 0.01f, gap);
  c.Stroke([&](V2 p) { return Box(p, V2(0.5f), V2(0.497f)); }, 0.012f, C(0.3f, 0.18f, 0.08f));
  // Nails at the corners of the frame.
  for (V2 n : {V2(fw * 0.5f, fw * 0.5f), V2(1 - fw * 0.5f, fw * 0.5f), V2(fw * 0.5f, 1 - fw * 0.5f),
               V2(1 - fw * 0.5f, 1 - fw * 0.5f)}) {
    c.Fill([n](V2 p) { return Circle(p, n, 0.016f); }, C(0.25f, 0.25f, 0.27f));
    c.Fill([n](V2 p) { return Circle(p, n + V2(-0.004f, 0.004f), 0.006f); }, C(0.7f, 0.7f, 0.72f));
  }
  return c.Take();
}

Picture PaintWood() {
  Canvas c(256);
  c.Shade(Everywhere, [](V2 p) {
    int plank = int(p.y * 5.f);
    return Scale(WoodAt(p + V2(0.29f * float(plank), 0), 51 + plank, C(0.78f, 0.58f, 0.35f), C(0.55f, 0.37f, 0.19f)),
                 0.9f + 0.1f * Hash(plank, 1, 9));
  });
  // Starts at 0, unlike the crate: when the picture repeats, the line at the bottom edge is also
  // the gap to the copy below.
  for (int i = 0; i < 5; ++i)
    c.Fill([i](V2 p) { return std::fabs(p.y - float(i) / 5.f) - 0.005f; }, C(0.25f, 0.15f, 0.07f));
  return c.Take();
}

Picture PaintGrass() {
  Canvas c(256);
  c.Shade(Everywhere, [](V2 p) {
    // The scale and the period are the same number here and in the next line, so these layers join
    // up at all four edges; change one and a seam appears.
    float broad = Fbm(p * 4.f, 4, 3, 3);
    float fine = Fbm(p * 32.f, 32, 7, 2);
    float blades = Noise(V2(p.x * 128.f, p.y * 40.f), 128, 13);
    Rgba g = Mix(C(0.27f, 0.46f, 0.17f), C(0.42f, 0.62f, 0.24f), broad);
    g = Mix(g, C(0.50f, 0.68f, 0.30f), std::max(0.f, blades - 0.6f) * 1.5f);
    g = Scale(g, 0.88f + 0.22f * fine);
    // Only noise above 0.62 shows as dirt: 0.70 gives 0.08 * 5 = 0.4. The cap of 0.6 lets some
    // grass colour through even in the middle of a patch.
    float dirt = std::clamp((Fbm(p * 2.f + V2(5.f), 2, 17, 3) - 0.62f) * 5.f, 0.f, 0.6f);
    return Mix(g, C(0.48f, 0.40f, 0.26f), dirt);
  });
  return c.Take();
}

Picture PaintSand() {
  Canvas c(256);
  c.Shade(Everywhere, [](V2 p) {
    // Scale 8 with period 8 makes opposite edges meet.
    float n = Fbm(p * 8.f, 8, 23, 4);
    return Mix(C(0.78f, 0.68f, 0.48f), C(0.90f, 0.82f, 0.62f), n);
  });
  return c.Take();
}

Picture PaintBrick() {
  Canvas c(256);
  // The mortar is the background; it stays visible wherever no brick is painted over it.
  c.Fill(Everywhere, C(0.72f, 0.68f, 0.62f));
  for (int row = 0; row < 8; ++row)
    for (int col = -1; col < 4; ++col) {
      // Odd rows move by half a brick, and column -1 fills the half left open at the edge: row 1
      // gives (-1 + 0.5) / 4 + 0.125 = 0, a brick centred on the left border. In even rows that
      // column falls outside the picture.
      float x = (float(col) + (row % 2 ? 0.5f : 0.f)) / 4.f + 0.125f;
      float y = (float(row) + 0.5f) / 8.f;
      float tone = 0.85f + 0.25f * Hash(col, row, 3);
      // Bricks sit in cells of 0.25 by 0.125 but measure 0.234 by 0.108, which leaves joints of
      // about 0.016 both ways.
      c.Fill([=](V2 p) { return Box(p, V2(x, y), V2(0.117f, 0.054f), 0.008f); }, Scale(C(0.66f, 0.30f, 0.20f), tone));
    }
  return c.Take();
}

// ---------------------------------------------------------------- cut-out boards
// The board's painted edge: a cream border around the figure, as if sawn from plywood.
void Board(Canvas& c, const Sdf& figure) {
  // Taking 0.045 off the distance grows the figure by that much all round. Call this before
  // painting the figure, because the border colour also fills the whole inside.
  c.Fill([&](V2 p) { return figure(p) - 0.045f; }, C(0.95f, 0.90f, 0.78f));
  c.Stroke([&](V2 p) { return figure(p) - 0.045f; }, 0.008f, C(0.55f, 0.45f, 0.30f));
}

Picture PaintHead() {
  Canvas c(256);
  const V2 o(0.5f, 0.47f);
  auto face = [o](V2 p) { return Box(p, o, V2(0.30f, 0.34f), 0.29f); };
  auto ears = [o](V2 p) { return std::min(Circle(p, o + V2(-0.31f, 0), 0.07f), Circle(p, o + V2(0.31f, 0), 0.07f)); };
  auto hair = [o](V2 p) {
    // max keeps only what lies in both shapes: a rounded box and the half above y = 0.47 + 0.12 =
    // 0.59, which gives the hairline. The min below adds a round tuft.
    float cap = std::max(Box(p, o + V2(0, 0.12f), V2(0.33f, 0.27f), 0.26f), -(p.y - (o.y + 0.12f)));
    return std::min(cap, Circle(p, o + V2(0.12f, 0.31f), 0.12f));
  };
  // The joined outline serves both the board and the final stroke, so a new part that sticks out
  // has to be added here too.
  auto all = [&](V2 p) { return std::min({face(p), ears(p), hair(p)}); };
  Board(c, all);
  const Rgba skin = C(0.98f, 0.80f, 0.64f), skinDark = C(0.86f, 0.62f, 0.47f);
  c.Fill(ears, skinDark);
  // Darkens toward the chin: the share of dark skin is 0 from y = 0.75 upward, 0.2 at 0.5 and
  // about 0.5 at the chin, y = 0.13.
  c.Shade(face, [&](V2 p) { return Mix(skin, skinDark, std::clamp((0.5f - p.y) * 0.8f + 0.2f, 0.f, 1.f)); });
  c.Shade(hair, [](V2 p) {
    return Mix(C(0.30f, 0.18f, 0.09f), C(0.45f, 0.28f, 0.14f), Fbm(V2(p.x * 30.f, p.y * 6.f), 30, 3, 2));
  });
  // Eyes, brows, nose, cheeks and a wide smile.
  for (float s : {-1.f, 1.f}) {
    // s mirrors the face: the pupils move outward on both sides, while the glint keeps the same
    // offset in both eyes, as light from one direction would.
    V2 e = o + V2(s * 0.12f, 0.02f);
    c.Fill([e](V2 p) { return Box(p, e, V2(0.055f, 0.065f), 0.05f); }, C(1, 1, 1));
    c.Fill([e, s](V2 p) { return Circle(p, e + V2(s * 0.01f, -0.01f), 0.032f); }, C(0.15f, 0.28f, 0.45f));
    c.Fill([e, s](V2 p) { return Circle(p, e + V2(s * 0.01f, -0.01f), 0.016f); }, C(0.05f, 0.05f, 0.06f));
    c.Fill([e](V2 p) { return Circle(p, e + V2(-0.012f, 0.01f), 0.008f); }, C(1, 1, 1));
    c.Fill(
        [e, s](V2 p) {
          return Segment(p, e + V2(-0.05f, 0.085f + s * 0.0f), e + V2(0.05f, 0.1f - s * 0.012f), 0.013f);
        },
        C(0.28f, 0.16f, 0.08f));
    c.Fill([o, s](V2 p) { return Circle(p, o + V2(s * 0.19f, -0.12f), 0.05f); }, C(0.95f, 0.5f, 0.45f, 0.45f));
  }
  c.Fill([o](V2 p) { return Segment(p, o + V2(0.0f, -0.02f), o + V2(0.02f, -0.09f), 0.018f); }, skinDark);
  // The part of a circle below y = 0.32, so a flat top with a curved bottom. The white strip
  // painted next is the same shape kept above y = 0.28, and so stays inside the mouth.
  auto mouth = [o](V2 p) { return std::max(Circle(p, o + V2(0, -0.10f), 0.12f), p.y - (o.y - 0.15f)); };
  c.Fill(mouth, C(0.55f, 0.12f, 0.12f));
  c.Fill([&](V2 p) { return std::max(mouth(p), -(p.y - (o.y - 0.19f))); }, C(1, 1, 1));
  // The outline comes last so that no part painted earlier can cover its inner half.
  c.Stroke(all, 0.012f, C(0.25f, 0.15f, 0.08f));
  return c.Take();
}

Picture PaintBody() {
  Canvas c(256);
  auto shirt = [](V2 p) {
    float torso = Box(p, V2(0.5f, 0.62f), V2(0.30f, 0.30f), 0.10f);
    float sleeves = std::min(Segment(p, V2(0.24f, 0.86f), V2(0.08f, 0.55f), 0.085f),
                             Segment(p, V2(0.76f, 0.86f), V2(0.92f, 0.55f), 0.085f));
    return std::min(torso, sleeves);
  };
  auto legs = [](V2 p) {
    return std::min(Box(p, V2(0.39f, 0.2f), V2(0.1f, 0.2f), 0.03f), Box(p, V2(0.61f, 0.2f), V2(0.1f, 0.2f), 0.03f));
  };
  // The belt box bridges the waist, so board and outline treat shirt, belt and legs as one figure.
  auto all = [&](V2 p) { return std::min({shirt(p), legs(p), Box(p, V2(0.5f, 0.35f), V2(0.22f, 0.05f))}); };
  Board(c, all);
  c.Shade(legs, [](V2 p) { return Mix(C(0.17f, 0.25f, 0.45f), C(0.25f, 0.35f, 0.58f), Fbm(p * 40.f, 40, 2, 2)); });
  c.Fill([](V2 p) { return Box(p, V2(0.5f, 0.35f), V2(0.22f, 0.05f)); }, C(0.20f, 0.28f, 0.50f));
  // A light shirt that a colour tints, with stripes, a collar and buttons.
  c.Shade(shirt, [](V2 p) {
    // Twelve stripes across the width, each darkened within 0.12 of its middle. At x = 0.04 the
    // fraction is 0.48, only 0.02 from the middle, so the cloth is scaled by 0.9.
    float stripe = std::fabs(std::fmod(p.x * 12.f + 100.f, 1.f) - 0.5f) < 0.12f ? 0.9f : 1.f;
    return Scale(C(0.96f, 0.96f, 0.96f), stripe * (0.9f + 0.1f * p.y));
  });
  // The open collar is a skin coloured triangle pointing down. The stroke after it repeats the
  // same three points, so move both together.
  c.Fill(
      [](V2 p) {
        return Polygon(p, {V2(0.38f, 0.92f), V2(0.5f, 0.80f), V2(0.62f, 0.92f)});
      },
      C(0.98f, 0.80f, 0.64f));
  c.Stroke(
      [](V2 p) {
        return Polygon(p, {V2(0.38f, 0.92f), V2(0.5f, 0.80f), V2(0.62f, 0.92f)});
      },
      0.012f, C(0.6f, 0.6f, 0.6f));
  for (float y : {0.72f, 0.60f, 0.48f})
    c.Fill([y](V2 p) { return Circle(p, V2(0.5f, y), 0.017f); }, C(0.35f, 0.35f, 0.4f));
  c.Fill([](V2 p) { return Box(p, V2(0.5f, 0.35f), V2(0.035f, 0.035f)); }, C(0.85f, 0.7f, 0.2f));
  c.Stroke(all, 0.012f, C(0.2f, 0.15f, 0.12f));
  return c.Take();
}

Picture PaintHand() {
  Canvas c(256);
  auto palm = [](V2 p) { return Box(p, V2(0.5f, 0.42f), V2(0.19f, 0.2f), 0.12f); };
  auto fingers = [](V2 p) {
    float d = 1e9f;
    for (int i = 0; i < 4; ++i) {
      float x = 0.37f + 0.087f * float(i);
      // The finger tops differ: 0.78 for the first, 0.83 for the two in the middle and 0.74 for
      // the last. The round end adds another 0.042 above that.
      float top = 0.78f + (i == 1 || i == 2 ? 0.05f : 0.f) - (i == 3 ? 0.04f : 0.f);
      d = std::min(d, Segment(p, V2(x, 0.5f), V2(x, top), 0.042f));
    }
    return std::min(d, Segment(p, V2(0.33f, 0.38f), V2(0.18f, 0.58f), 0.048f));
  };
  auto cuff = [](V2 p) { return Box(p, V2(0.5f, 0.14f), V2(0.2f, 0.09f), 0.03f); };
  auto all = [&](V2 p) { return std::min({palm(p), fingers(p), cuff(p)}); };
  Board(c, all);
  const Rgba skin = C(0.98f, 0.80f, 0.64f);
  c.Fill([&](V2 p) { return std::min(palm(p), fingers(p)); }, skin);
  for (int i = 0; i < 3; ++i) {
    // Puts each crease about midway between two fingers: the first pair stands at 0.37 and 0.457,
    // so the line goes near 0.414.
    float x = 0.415f + 0.087f * float(i);
    c.Fill([x](V2 p) { return Segment(p, V2(x, 0.56f), V2(x, 0.66f), 0.004f); }, C(0.8f, 0.58f, 0.45f));
  }
  c.Fill(cuff, C(0.96f, 0.96f, 0.96f));
  c.Stroke(all, 0.012f, C(0.25f, 0.15f, 0.08f));
  return c.Take();
}

// ---------------------------------------------------------------- effects
Picture PaintMuzzleFlash() {
  Canvas c(256);
  V2 o(0.5f);
  c.Fill([&](V2 p) { return Polygon(p, StarPoints(o, 0.48f, 0.16f, 7)); }, C(1.0f, 0.55f, 0.1f, 0.85f));
  // Turned by 0.2 radians so that the inner rays do not lie straight on top of the outer ones.
  c.Fill([&](V2 p) { return Polygon(p, StarPoints(o, 0.34f, 0.14f, 7, 0.2f)); }, C(1.0f, 0.85f, 0.3f, 0.95f));
  c.Fill([&](V2 p) { return Circle(p, o, 0.13f); }, C(1, 1, 0.9f));
  return c.Take();
}

Picture PaintGlow() {
  Canvas c(128);
  c.Shade(Everywhere, [](V2 p) {
    // Doubling makes r reach 1 at the middle of each side, so the glow is gone before the corners
    // and never shows a square edge. Squaring the alpha softens the fade: halfway out it is 0.5 *
    // 0.5 = 0.25.
    float r = glm::length(p - V2(0.5f)) * 2.f;
    float a = std::clamp(1.f - r, 0.f, 1.f);
    return C(1, 1, 1, a * a);
  });
  return c.Take();
}

Picture PaintShard() {
  Canvas c(64);
  c.Fill([](V2 p) { return Polygon(p, {V2(0.2f, 0.05f), V2(0.85f, 0.3f), V2(0.45f, 0.95f)}); }, C(1, 1, 1, 0.9f));
  return c.Take();
}

// ---------------------------------------------------------------- HUD and icons
Picture PaintCrosshair() {
  Canvas c(128);
  auto ring = [](V2 p) { return Ring(p, V2(0.5f), 0.30f, 0.025f); };
  auto ticks = [](V2 p) {
    return std::min(
        {Segment(p, V2(0.5f, 0.04f), V2(0.5f, 0.26f), 0.022f), Segment(p, V2(0.5f, 0.74f), V2(0.5f, 0.96f), 0.022f),
         Segment(p, V2(0.04f, 0.5f), V2(0.26f, 0.5f), 0.022f), Segment(p, V2(0.74f, 0.5f), V2(0.96f, 0.5f), 0.022f)});
  };
  auto dot = [](V2 p) { return Circle(p, V2(0.5f), 0.035f); };
  auto all = [&](V2 p) { return std::min({ring(p), ticks(p), dot(p)}); };
  // The same lines grown by 0.025 in dark, painted first, leave a rim that keeps the white ones
  // visible on a bright scene.
  c.Fill([&](V2 p) { return all(p) - 0.025f; }, C(0, 0, 0, 0.55f));
  c.Fill(all, C(1, 1, 1));
  c.Fill(dot, C(1, 0.25f, 0.2f));
  return c.Take();
}

Sdf BulletShape(V2 o, float s) {
  return [o, s](V2 p) {
    // The shape is described at size 1 around its own origin. The result is multiplied by s again
    // on return; without that the distance would be in the wrong units and Coverage would soften
    // the edge by the wrong amount.
    V2 q = (p - o) / s;
    float body = Box(q, V2(0, -0.15f), V2(0.16f, 0.3f), 0.03f);
    float tip = std::max(Circle(q, V2(0, 0.12f), 0.16f), -q.y + 0.12f);
    float rim = Box(q, V2(0, -0.42f), V2(0.19f, 0.04f));
    return std::min({body, std::max(tip, -q.y), rim}) * s;
  };
}

Picture PaintShootButton() {
  Canvas c(256);
  V2 o(0.5f);
  c.Fill([&](V2 p) { return Circle(p, o + V2(0, -0.015f), 0.47f); }, C(0, 0, 0, 0.35f));
  c.Shade([&](V2 p) { return Circle(p, o, 0.46f); },
          [](V2 p) { return Mix(C(0.70f, 0.08f, 0.06f), C(0.98f, 0.32f, 0.22f), p.y); });
  c.Stroke([&](V2 p) { return Circle(p, o, 0.40f); }, 0.03f, C(1, 1, 1, 0.85f));
  // A target with a cross.
  c.Stroke([&](V2 p) { return Circle(p, o, 0.22f); }, 0.035f, C(1, 1, 1));
  c.Fill([&](V2 p) { return Circle(p, o, 0.06f); }, C(1, 1, 1));
  // The names are copied in the capture list because before C++20 a lambda may not capture a
  // structured binding directly.
  for (auto [a, b] : {std::pair{V2(0.5f, 0.18f), V2(0.5f, 0.34f)},
                      {V2(0.5f, 0.66f), V2(0.5f, 0.82f)},
                      {V2(0.18f, 0.5f), V2(0.34f, 0.5f)},
                      {V2(0.66f, 0.5f), V2(0.82f, 0.5f)}})
    c.Fill([a = a, b = b](V2 p) { return Segment(p, a, b, 0.022f); }, C(1, 1, 1));
  // A shine at the top: inside one circle but outside a slightly larger one set lower. Straight
  // above the centre that leaves a crescent from y = 0.90 to 0.94.
  c.Fill([&](V2 p) { return std::max(Circle(p, o, 0.44f), -Circle(p, o + V2(0, -0.06f), 0.46f)); }, C(1, 1, 1, 0.25f));
  return c.Take();
}

Picture PaintShootButtonPressed() {
  Canvas c(256);
  // The centre is 0.01 lower than on the raised button, the radii 0.01 smaller, and shadow and
  // shine are left out, so swapping the two pictures looks like a button going in.
  V2 o(0.5f, 0.49f);
  c.Shade([&](V2 p) { return Circle(p, o, 0.45f); },
          [](V2 p) { return Mix(C(0.55f, 0.05f, 0.04f), C(0.80f, 0.2f, 0.14f), p.y); });
  c.Stroke([&](V2 p) { return Circle(p, o, 0.39f); }, 0.03f, C(1, 0.85f, 0.8f, 0.8f));
  c.Stroke([&](V2 p) { return Circle(p, o, 0.21f); }, 0.035f, C(1, 0.9f, 0.85f));
  c.Fill([&](V2 p) { return Circle(p, o, 0.06f); }, C(1, 0.9f, 0.85f));
  return c.Take();
}

Picture PaintHudTop() {
  Canvas c(64);
  // Nearly opaque: the scene's colour gives the bar its see-through.
  c.Shade(Everywhere, [](V2 p) { return C(0.10f, 0.12f, 0.20f, 0.85f + 0.15f * p.y); });
  // A strip from y = 0 to 0.06, just under four of the 64 rows, along the bottom of the bar.
  c.Fill([](V2 p) { return std::fabs(p.y - 0.03f) - 0.03f; }, C(1, 0.78f, 0.2f, 1));
  return c.Take();
}

// The low-time alert's wash: clear in the middle, strongest at the screen's edges.
constexpr float kAlertMiddle = 0.55f;

Picture PaintAlert() {
  Canvas c(128);
  c.Shade(Everywhere, [](V2 p) {
    V2 q = glm::abs(p - V2(0.5f)) * 2.f;  // 0 at the centre, 1 at the edges
    // Taking the larger of the two makes the lines of equal strength squares, so the wash follows
    // all four edges evenly rather than gathering in the corners.
    float e = std::max(q.x, q.y);
    // Rescales the stretch from kAlertMiddle to the edge to 0..1: at e = 0.775 this gives 0.225 /
    // 0.45 = 0.5, and the alpha is 0.25.
    float a = std::clamp((e - kAlertMiddle) / (1.f - kAlertMiddle), 0.f, 1.f);
    return C(1, 1, 1, a * a);
  });
  return c.Take();
}

Picture PaintPauseButton() {
  Canvas c(128);
  V2 o(0.5f);
  c.Fill([&](V2 p) { return Circle(p, o, 0.46f); }, C(0.08f, 0.1f, 0.16f, 0.65f));
  c.Stroke([&](V2 p) { return Circle(p, o, 0.43f); }, 0.04f, C(1, 1, 1, 0.9f));
  c.Fill(
      [](V2 p) {
        return std::min(Box(p, V2(0.40f, 0.5f), V2(0.055f, 0.19f), 0.02f),
                        Box(p, V2(0.60f, 0.5f), V2(0.055f, 0.19f), 0.02f));
      },
      C(1, 1, 1));
  return c.Take();
}

Sdf Gear(V2 o, float r) {
  return [o, r](V2 p) {
    V2 q = p - o;
    float a = std::atan2(q.y, q.x);
    // Eight teeth, one for each wave of cos(8a). Multiplying by 3 and clamping flattens the tops
    // and steepens the sides; the rim then lies between 0.78 r and r.
    float teeth = std::clamp(std::cos(a * 8.f) * 3.f, -1.f, 1.f) * 0.5f + 0.5f;
    float outer = glm::length(q) - (r * 0.78f + r * 0.22f * teeth);
    // Cuts the hole: max with a negated shape takes that shape away.
    return std::max(outer, -(glm::length(q) - r * 0.32f));
  };
}

Sdf Speaker() {
  return [](V2 p) {
    return std::min(Box(p, V2(0.28f, 0.5f), V2(0.09f, 0.11f), 0.02f),
                    Polygon(p, {V2(0.25f, 0.5f), V2(0.52f, 0.78f), V2(0.52f, 0.22f)}));
  };
}

Sdf Note() {
  return [](V2 p) {
    return std::min(
        {Box(p, V2(0.30f, 0.27f), V2(0.11f, 0.08f), 0.08f), Box(p, V2(0.66f, 0.33f), V2(0.11f, 0.08f), 0.08f),
         Segment(p, V2(0.39f, 0.28f), V2(0.39f, 0.78f), 0.035f), Segment(p, V2(0.75f, 0.34f), V2(0.75f, 0.84f), 0.035f),
         Segment(p, V2(0.39f, 0.76f), V2(0.75f, 0.84f), 0.06f)});
  };
}

// Expects a name spelled as in IconNames. A name without a branch here still returns a picture,
// only a fully transparent one, so a new icon must be added in both places.
Picture PaintIcon(std::string_view name) {
  Canvas c(128);
  V2 o(0.5f);
  if (name == "IconPlay") {
    // Taking 0.03 off the polygon's distance grows it and rounds its corners; several other icons
    // do the same.
    c.Icon([](V2 p) { return Polygon(p, {V2(0.32f, 0.2f), V2(0.82f, 0.5f), V2(0.32f, 0.8f)}) - 0.03f; });
  } else if (name == "IconPause") {
    c.Icon([](V2 p) {
      return std::min(Box(p, V2(0.35f, 0.5f), V2(0.09f, 0.3f), 0.03f), Box(p, V2(0.65f, 0.5f), V2(0.09f, 0.3f), 0.03f));
    });
  } else if (name == "IconBack") {
    c.Icon([](V2 p) {
      return std::min(Polygon(p, {V2(0.12f, 0.5f), V2(0.48f, 0.82f), V2(0.48f, 0.18f)}) - 0.02f,
                      Box(p, V2(0.62f, 0.5f), V2(0.24f, 0.11f), 0.03f));
    });
  } else if (name == "IconNext") {
    c.Icon([](V2 p) {
      return std::min(Polygon(p, {V2(0.88f, 0.5f), V2(0.52f, 0.18f), V2(0.52f, 0.82f)}) - 0.02f,
                      Box(p, V2(0.38f, 0.5f), V2(0.24f, 0.11f), 0.03f));
    });
  } else if (name == "IconClose") {
    c.Icon([](V2 p) {
      return std::min(Segment(p, V2(0.24f), V2(0.76f), 0.08f), Segment(p, V2(0.24f, 0.76f), V2(0.76f, 0.24f), 0.08f));
    });
  } else if (name == "IconHome") {
    c.Icon([](V2 p) {
      float roof = Polygon(p, {V2(0.5f, 0.86f), V2(0.92f, 0.5f), V2(0.08f, 0.5f)}) - 0.01f;
      float house = Box(p, V2(0.5f, 0.34f), V2(0.28f, 0.22f), 0.02f);
      float door = Box(p, V2(0.5f, 0.24f), V2(0.08f, 0.13f));
      return std::max(std::min(roof, house), -door);
    });
  } else if (name == "IconRetry") {
    c.Icon([o](V2 p) {
      V2 q = p - o;
      float a = std::atan2(q.y, q.x);
      // Opens the ring between 0.9 and 1.9 radians, about 52 to 109 degrees, because 1 counts as
      // far outside while -1 leaves the ring as it is. The arrow head sits at that gap.
      float arc = std::max(Ring(p, o, 0.28f, 0.07f), (a > 0.9f && a < 1.9f) ? 1.f : -1.f);
      float head = Polygon(p, {V2(0.66f, 0.92f), V2(0.72f, 0.62f), V2(0.42f, 0.66f)});
      return std::min(arc, head - 0.01f);
    });
  } else if (name == "IconCoin") {
    c.Fill([o](V2 p) { return Circle(p, o + V2(0, -0.02f), 0.42f); }, C(0.55f, 0.35f, 0.02f));
    c.Shade([o](V2 p) { return Circle(p, o + V2(0, 0.01f), 0.42f); },
            [](V2 p) { return Mix(C(0.95f, 0.62f, 0.05f), C(1, 0.88f, 0.3f), p.y); });
    c.Stroke([o](V2 p) { return Circle(p, o + V2(0, 0.01f), 0.31f); }, 0.035f, C(0.8f, 0.5f, 0.02f));
    c.Fill([o](V2 p) { return Polygon(p, StarPoints(o + V2(0, 0.01f), 0.2f, 0.09f, 5)); }, C(1, 0.95f, 0.6f));
  } else if (name == "IconLock") {
    c.Icon([](V2 p) {
      float body = Box(p, V2(0.5f, 0.36f), V2(0.28f, 0.22f), 0.05f);
      // Keeps the ring above y = 0.55 as the arch; the two short legs carry it down into the body,
      // whose top is at 0.58.
      float shackle = std::max(Ring(p, V2(0.5f, 0.6f), 0.17f, 0.055f), -(p.y - 0.55f));
      float legs = std::min(Box(p, V2(0.33f, 0.56f), V2(0.055f, 0.06f)), Box(p, V2(0.67f, 0.56f), V2(0.055f, 0.06f)));
      float hole = Segment(p, V2(0.5f, 0.30f), V2(0.5f, 0.40f), 0.04f);
      return std::max(std::min({body, shackle, legs}), -hole);
    });
  } else if (name == "IconStar" || name == "IconStarEmpty") {
    auto star = [o](V2 p) { return Polygon(p, StarPoints(o + V2(0, -0.02f), 0.44f, 0.19f, 5)) - 0.02f; };
    if (name == "IconStar") {
      // The same star in dark, 0.02 lower and painted first, shows as a thick lower edge.
      c.Fill([&](V2 p) { return star(p + V2(0, 0.02f)); }, C(0.6f, 0.35f, 0.0f));
      c.Shade(star, [](V2 p) { return Mix(C(1, 0.7f, 0.05f), C(1, 0.92f, 0.35f), p.y); });
    } else {
      c.Fill(star, C(0, 0, 0, 0.3f));
      c.Stroke(star, 0.05f, C(1, 1, 1, 0.8f));
    }
  } else if (name == "IconSound" || name == "IconSoundOff") {
    bool off = name == "IconSoundOff";
    c.Icon([off](V2 p) {
      float d = Speaker()(p);
      if (off)
        return std::min(d, std::min(Segment(p, V2(0.62f, 0.36f), V2(0.86f, 0.64f), 0.045f),
                                    Segment(p, V2(0.62f, 0.64f), V2(0.86f, 0.36f), 0.045f)));
      V2 q = p - V2(0.45f, 0.5f);
      // Keeps only the parts of the rings in a wedge to the right, about 48 degrees to each side
      // of level; elsewhere the 1 below means nothing is drawn.
      bool right = q.x > 0 && std::fabs(q.y) < q.x * 1.1f;
      float waves = std::min(Ring(p, V2(0.45f, 0.5f), 0.2f, 0.035f), Ring(p, V2(0.45f, 0.5f), 0.34f, 0.035f));
      return std::min(d, right ? waves : 1.f);
    });
  } else if (name == "IconMusic") {
    c.Icon(Note());
  } else if (name == "IconSettings") {
    c.Icon(Gear(o, 0.42f));
  } else if (name == "IconBullet") {
    c.Fill(BulletShape(o + V2(0, -0.02f), 1.f), C(0, 0, 0, 0.35f));
    c.Shade(BulletShape(o, 1.f),
            [](V2 p) { return p.y > 0.6f ? C(0.85f, 0.5f, 0.2f) : Mix(C(0.8f, 0.6f, 0.1f), C(1, 0.85f, 0.35f), p.x); });
  } else if (name == "IconClock") {
    c.Icon([o](V2 p) {
      float face = Ring(p, o, 0.36f, 0.06f);
      float hands = std::min(Segment(p, o, o + V2(0, 0.24f), 0.045f), Segment(p, o, o + V2(0.17f, -0.06f), 0.045f));
      return std::min({face, hands, Box(p, o + V2(0, 0.45f), V2(0.08f, 0.04f))});
    });
  } else if (name == "IconTarget") {
    c.Icon([o](V2 p) { return std::min({Ring(p, o, 0.38f, 0.05f), Ring(p, o, 0.22f, 0.05f), Circle(p, o, 0.08f)}); });
  } else if (name == "IconGift") {
    c.Fill([](V2 p) { return Box(p, V2(0.5f, 0.36f), V2(0.34f, 0.26f), 0.03f); }, C(0.85f, 0.2f, 0.3f));
    c.Fill([](V2 p) { return Box(p, V2(0.5f, 0.64f), V2(0.38f, 0.08f), 0.03f); }, C(0.95f, 0.3f, 0.4f));
    c.Fill(
        [](V2 p) {
          return std::min(Box(p, V2(0.5f, 0.45f), V2(0.06f, 0.35f)), Box(p, V2(0.5f, 0.64f), V2(0.38f, 0.03f)));
        },
        C(1, 0.85f, 0.2f));
    c.Fill(
        [](V2 p) { return std::min(Ring(p, V2(0.38f, 0.8f), 0.09f, 0.03f), Ring(p, V2(0.62f, 0.8f), 0.09f, 0.03f)); },
        C(1, 0.85f, 0.2f));
  } else if (name == "IconShare") {
    c.Icon([](V2 p) {
      V2 a(0.3f, 0.5f), b(0.72f, 0.76f), d(0.72f, 0.24f);
      return std::min({Circle(p, a, 0.1f), Circle(p, b, 0.1f), Circle(p, d, 0.1f), Segment(p, a, b, 0.035f),
                       Segment(p, a, d, 0.035f)});
    });
  } else if (name == "IconRate") {
    c.Icon([o](V2 p) { return Polygon(p, StarPoints(o, 0.42f, 0.18f, 5)) - 0.02f; });
  } else if (name == "IconCart") {
    c.Icon([](V2 p) {
      float basket = Polygon(p, {V2(0.22f, 0.72f), V2(0.88f, 0.72f), V2(0.78f, 0.38f), V2(0.32f, 0.38f)});
      return std::min({basket, Segment(p, V2(0.08f, 0.8f), V2(0.22f, 0.8f), 0.035f), Circle(p, V2(0.36f, 0.22f), 0.07f),
                       Circle(p, V2(0.74f, 0.22f), 0.07f)});
    });
  } else if (name == "IconVideo") {
    c.Icon([](V2 p) {
      return std::min(Box(p, V2(0.42f, 0.5f), V2(0.28f, 0.2f), 0.05f),
                      Polygon(p, {V2(0.68f, 0.5f), V2(0.92f, 0.72f), V2(0.92f, 0.28f)}));
    });
  }
  return c.Take();
}

// The colour may vary with position, as Gradient uses it.
Picture Solid(int size, const std::function<Rgba(V2)>& f) {
  Canvas c(size);
  c.Shade(Everywhere, f);
  return c.Take();
}

// The table is built on first use and then shared, so the reference stays valid for the rest of
// the run.
const std::vector<std::string>& IconNames() {
  static const std::vector<std::string> names = {
      "IconPlay",     "IconPause", "IconBack",     "IconClose",  "IconHome",      "IconRetry",
      "IconNext",     "IconCoin",  "IconLock",     "IconStar",   "IconStarEmpty", "IconSound",
      "IconSoundOff", "IconMusic", "IconSettings", "IconBullet", "IconClock",     "IconTarget",
      "IconGift",     "IconShare", "IconRate",     "IconCart",   "IconVideo"};
  return names;
}

// One cell of a mark, in cell units 0..1 (y up); negative inside.
float MarkCell(int pattern, V2 p) {
  switch (pattern) {
    case 1:
      return std::fabs(p.x - 0.5f) - 0.2f;  // stripes up the surface
    case 2:
      return Circle(p, V2(0.5f), 0.3f);  // dots
    case 3:
      return std::fabs(p.y - 0.5f) - 0.17f;  // rings around
    case 4:
      // Negative in the lower left and upper right quarters: (0.75, 0.75) gives -0.25, while
      // (0.75, 0.25) gives 0.25.
      return -std::max(std::min(p.x - 0.5f, p.y - 0.5f), std::min(0.5f - p.x, 0.5f - p.y));  // checker
    case 5: {                                                                                // zigzag
      // tri is 1 at both sides of the cell and 0 in the middle, so the line runs from height 0.7
      // down to 0.3 and back, and meets the next cell's line at the same height.
      float tri = std::fabs(p.x - 0.5f) * 2.f;
      return std::fabs(p.y - 0.3f - tri * 0.4f) - 0.12f;
    }
    default:
      // An unknown pattern number is outside everywhere and leaves no mark.
      return 1;
  }
}

}  // namespace

// Returns ten layers, patterns 1 to 5 as a label band and then 1 to 5 over the whole surface, so
// pattern 2 is at index 1 with a label and at 6 without. The pixels are data: red is how much of
// the pixel is marked, green how much lies in the band, blue stays 0 and alpha is 255.
std::vector<Picture> ArtPictures::PatternLayers() {
  std::vector<Picture> layers;
  const int w = kPatternWidth, h = kPatternHeight;
  const float lo = 0.14f, hi = 0.52f, rim = 0.022f;
  for (int label = 1; label >= 0; --label)
    for (int pattern = 1; pattern <= 5; ++pattern) {
      Picture pic;
      pic.width = w;
      pic.height = h;
      pic.rgba.assign(size_t(w) * size_t(h) * 4, 0);
      // Four samples per pixel soften the edges.
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          float mark = 0, band = 0;
          for (int s = 0; s < 4; ++s) {
            float u = (float(x) + 0.25f + 0.5f * float(s % 2)) / float(w);
            float v = 1.f - (float(y) + 0.25f + 0.5f * float(s / 2)) / float(h);  // rows from the top
            if (label) {
              // A sample outside the band adds to neither sum, so pixels across the band's border
              // get partial values.
              if (v < lo || v > hi) continue;
              band += 0.25f;
              bool edge = v < lo + rim || v > hi - rim;
              // The band is two cells high; a cell is about as tall as it is wide on the body.
              V2 cell(u, std::fmod((v - lo - rim) / ((hi - lo - 2 * rim) / 2.f), 1.f));
              // The rims count as marked whatever the pattern. This also covers the lower rim,
              // where the cell's height comes out negative and must not be used. The band inside
              // the rims is 0.336 high, so each of the two cells takes 0.168.
              if (edge || (v > lo + rim && v < hi - rim && MarkCell(pattern, cell) < 0)) mark += 0.25f;
            } else {
              band += 0.25f;
              if (MarkCell(pattern, V2(u, v)) < 0) mark += 0.25f;
            }
          }
          uint8_t* d = &pic.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
          // The sums grow in quarters, which a float holds exactly, so four hits make precisely 1
          // and give 255; one hit gives 63.
          d[0] = uint8_t(mark * 255.f);
          d[1] = uint8_t((label ? band : 0.f) * 255.f);
          d[3] = 255;
        }
      layers.push_back(std::move(pic));
    }
  return layers;
}

// Tries the aliases first, in exact spelling, then the listed names in any letter case: "hud_top"
// gives HudTop and "CRATE" gives Crate, but "Hud_Top" matches neither. An empty result means the
// name is unknown.
std::string ArtPictures::Canonical(std::string_view name) {
  static const std::pair<const char*, const char*> kAliases[] = {
      {"crosshair", "Crosshair"},  {"pause_button", "PauseButton"},
      {"shoot_up", "ShootButton"}, {"shoot_down", "ShootButtonPressed"},
      {"hud_top", "HudTop"},       {"touchpad", "Clear"},
      {"alert", "Alert"}};
  for (auto [alias, real] : kAliases)
    if (name == alias) return real;
  auto lower = [](std::string_view s) {
    std::string out(s);
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (char& ch : out) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return out;
  };
  const std::string wanted = lower(name);
  for (const std::string& n : Names())
    if (lower(n) == wanted) return n;
  return {};
}

std::optional<Picture> ArtPictures::Paint(std::string_view asked) {
  const std::string canonical = Canonical(asked);
  if (canonical.empty()) return std::nullopt;
  // This view points into `canonical`, which therefore has to live until the end of the function.
  const std::string_view name = canonical;
  if (name == "Crate") return PaintCrate();
  if (name == "Wood") return PaintWood();
  if (name == "Grass") return PaintGrass();
  if (name == "Sand") return PaintSand();
  if (name == "Brick") return PaintBrick();
  if (name == "CutoutHead") return PaintHead();
  if (name == "CutoutBody") return PaintBody();
  if (name == "CutoutHand") return PaintHand();
  if (name == "MuzzleFlash") return PaintMuzzleFlash();
  if (name == "Glow") return PaintGlow();
  if (name == "Shard") return PaintShard();
  if (name == "Crosshair") return PaintCrosshair();
  if (name == "ShootButton") return PaintShootButton();
  if (name == "PauseButton") return PaintPauseButton();
  if (name == "ShootButtonPressed") return PaintShootButtonPressed();
  if (name == "HudTop") return PaintHudTop();
  if (name == "Alert") return PaintAlert();
  if (name == "Clear") return Solid(4, [](V2) { return C(0, 0, 0, 0); });
  if (name == "White") return Solid(4, [](V2) { return C(1, 1, 1); });
  if (name == "Circle") {
    Canvas c(128);
    c.Fill([](V2 p) { return Circle(p, V2(0.5f), 0.48f); }, C(1, 1, 1));
    return c.Take();
  }
  if (name == "RoundedPanel") {
    Canvas c(128);
    c.Fill([](V2 p) { return Box(p, V2(0.5f), V2(0.48f), 0.12f); }, C(1, 1, 1));
    return c.Take();
  }
  // Opaque white at the bottom, fading evenly to transparent at the top.
  if (name == "Gradient") return Solid(64, [](V2 p) { return C(1, 1, 1, 1 - p.y); });
  for (const std::string& n : IconNames())
    if (n == name) return PaintIcon(name);
  // Reached only when a name is listed in Names but has no branch above.
  return std::nullopt;
}

// An unknown name becomes an empty string, which equals none of these, so the answer is false;
// CutsOut and Smooth behave the same way.
bool ArtPictures::Tiles(std::string_view asked) {
  const std::string name = Canonical(asked);
  return name == "Grass" || name == "Wood" || name == "Sand" || name == "Brick";
}

// Not a test for transparency in general: Glow and the icons have clear areas too and give false.
bool ArtPictures::CutsOut(std::string_view asked) {
  const std::string name = Canonical(asked);
  return name == "CutoutHead" || name == "CutoutBody" || name == "CutoutHand" || name == "MuzzleFlash" ||
         name == "Shard";
}

bool ArtPictures::Smooth(std::string_view asked) {
  const std::string name = Canonical(asked);
  return name == "Alert" || name == "Gradient" || name == "White";
}

// The clear part is measured from 0 at the centre to 1 at the edge. It is the constant that
// PaintAlert itself uses, so the number and the picture cannot drift apart.
std::optional<float> ArtPictures::EdgeWash(std::string_view asked) {
  if (Canonical(asked) == "Alert") return kAlertMiddle;
  return std::nullopt;
}

// Canonical searches this list, so a picture left out here cannot be painted even if Paint has a
// branch for it. Names must differ by more than letter case, or the earlier one hides the later. A
// new list is built on each call.
std::vector<std::string> ArtPictures::Names() {
  std::vector<std::string> names = {
      "Crate",       "Wood",        "Grass", "Sand",  "Brick",     "CutoutHead",  "CutoutBody",
      "CutoutHand",  "MuzzleFlash", "Glow",  "Shard", "Crosshair", "ShootButton", "ShootButtonPressed",
      "PauseButton", "HudTop",      "Alert", "White", "Clear",     "Circle",      "RoundedPanel",
      "Gradient"};
  names.insert(names.end(), IconNames().begin(), IconNames().end());
  return names;
}

}  // namespace glimmerfold
