#include "render/ColourGrid.h"

#include <algorithm>
#include <cstring>

namespace gf::render {
namespace {

glm::vec4 Vec(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color Col(const glm::vec4& c) { return {c.x, c.y, c.z, c.w}; }

// Pixel (x, y), y counted from the bottom row, in 0..1.
glm::vec4 PixelAt(const Picture& p, int x, int y) {
  const uint8_t* px = &p.rgba[(size_t(p.height - 1 - y) * size_t(p.width) + size_t(x)) * 4];
  return glm::vec4(px[0], px[1], px[2], px[3]) / 255.f;
}

bool SameAlongRows(const Picture& p) {  // every row one colour
  const size_t row = size_t(p.width) * 4;
  for (int y = 0; y < p.height; ++y)
    for (int x = 1; x < p.width; ++x)
      if (std::memcmp(&p.rgba[size_t(y) * row + size_t(x) * 4], &p.rgba[size_t(y) * row], 4) != 0) return false;
  return true;
}

bool SameAlongColumns(const Picture& p) {  // every column one colour
  const size_t row = size_t(p.width) * 4;
  for (int y = 1; y < p.height; ++y)
    if (std::memcmp(&p.rgba[size_t(y) * row], &p.rgba[0], row) != 0) return false;
  return true;
}

// The edges and every pixel centre between them, for n pixels.
std::vector<float> Centres(int n) {
  std::vector<float> lines{0.f};
  for (int i = 0; i < n; ++i) lines.push_back((float(i) + 0.5f) / float(n));
  lines.push_back(1.f);
  return lines;
}

// Drops the lines whose colour the run between the lines kept on either side gives anyway,
// to within kMergeTolerance: a bar's straight gradient needs its two ends, not a band for
// each of its rows (each band is a thin strip of triangles that software GL shades block by
// block, so the blocks along its edges are shaded once for every band they touch).
void MergeStraightRuns(std::vector<float>& lines, std::vector<glm::vec4>& colours) {
  const size_t n = lines.size();
  if (n <= 2) return;
  auto straight = [&](size_t from, size_t to) {
    for (size_t m = from + 1; m < to; ++m) {
      const float t = (lines[m] - lines[from]) / (lines[to] - lines[from]);
      const glm::vec4 off = glm::abs(glm::mix(colours[from], colours[to], t) - colours[m]);
      if (std::max({off.x, off.y, off.z, off.w}) > ColourGrid::kMergeTolerance) return false;
    }
    return true;
  };
  std::vector<size_t> kept{0};
  while (kept.back() + 1 < n) {
    size_t to = kept.back() + 1;
    while (to + 1 < n && straight(kept.back(), to + 1)) ++to;
    kept.push_back(to);
  }
  std::vector<float> l;
  std::vector<glm::vec4> c;
  for (size_t k : kept) {
    l.push_back(lines[k]);
    c.push_back(colours[k]);
  }
  lines = std::move(l);
  colours = std::move(c);
}

}  // namespace

ColourGrid::Spot ColourGrid::Locate(const std::vector<float>& lines, float x) {
  if (lines.size() < 2) return {};
  auto above = std::upper_bound(lines.begin(), lines.end(), x);
  size_t i = size_t(std::clamp<std::ptrdiff_t>(above - lines.begin() - 1, 0, std::ptrdiff_t(lines.size()) - 2));
  float span = lines[i + 1] - lines[i];
  return {i, span > 0 ? std::clamp((x - lines[i]) / span, 0.f, 1.f) : 0.f};
}

Color ColourGrid::At(Spot x, Spot y) const {
  if (empty()) return Color::Clear();
  const size_t i = x.line, j = y.line;
  const float tx = x.t, ty = y.t;
  const size_t w = u.size();
  auto at = [&](size_t a, size_t b) { return Vec(colors[std::min(b, v.size() - 1) * w + std::min(a, w - 1)]); };
  return Col(glm::mix(glm::mix(at(i, j), at(i + 1, j), tx), glm::mix(at(i, j + 1), at(i + 1, j + 1), tx), ty));
}

ColourGrid ColourGrid::Of(const Picture& p, bool smooth) {
  ColourGrid g;
  const int w = p.width, h = p.height;
  if (w <= 0 || h <= 0 || p.rgba.size() < size_t(w) * size_t(h) * 4) return g;
  const bool rows = SameAlongRows(p), columns = SameAlongColumns(p);
  if (rows && columns) {  // one colour
    g.u = g.v = {0.f, 1.f};
    g.colors.assign(4, Col(PixelAt(p, 0, 0)));
  } else if ((rows && h <= kMaxBands) || (columns && w <= kMaxBands)) {
    // Lines through the pixel centres of the axis that varies (and its two edges, which hold
    // the outer pixels' colours), then the straight runs merged.
    const int n = rows ? h : w;
    std::vector<float> lines = Centres(n);
    std::vector<glm::vec4> line;
    for (size_t i = 0; i < lines.size(); ++i) {
      const int k = std::clamp(int(i) - 1, 0, n - 1);
      line.push_back(rows ? PixelAt(p, 0, k) : PixelAt(p, k, 0));
    }
    MergeStraightRuns(lines, line);
    (rows ? g.v : g.u) = lines;
    (rows ? g.u : g.v) = {0.f, 1.f};
    for (size_t j = 0; j < g.v.size(); ++j)
      for (size_t i = 0; i < g.u.size(); ++i) g.colors.push_back(Col(line[rows ? j : i]));
  } else if (smooth) {
    for (int i = 0; i <= kSmoothCells; ++i) g.u.push_back(float(i) / kSmoothCells);
    g.v = g.u;
    for (float y : g.v)
      for (float x : g.u) {
        // Texel centres sit at half pixels, as a linear filter reads them.
        float fx = std::clamp(x * float(w) - 0.5f, 0.f, float(w - 1));
        float fy = std::clamp(y * float(h) - 0.5f, 0.f, float(h - 1));
        int x0 = int(fx), y0 = int(fy);
        int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
        float tx = fx - float(x0), ty = fy - float(y0);
        g.colors.push_back(Col(glm::mix(glm::mix(PixelAt(p, x0, y0), PixelAt(p, x1, y0), tx),
                                        glm::mix(PixelAt(p, x0, y1), PixelAt(p, x1, y1), tx), ty)));
      }
  }
  return g;
}

}  // namespace gf::render
