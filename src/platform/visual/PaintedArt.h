#pragma once
// Pictures a game paints in code, asked for by name by whoever draws them (the renderer).
// The game installs its painter at start; with none installed no name paints, and the
// renderer draws its placeholder for an unknown name.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/visual/Picture.h"

class PaintedArt {
 public:
  virtual ~PaintedArt() = default;

  // The name a picture is painted under (an alias -> its picture), or "" when unknown.
  virtual std::string Canonical(std::string_view name) const = 0;
  // Paints the picture of that name; nothing for an unknown name.
  virtual std::optional<Picture> Paint(std::string_view name) const = 0;
  // Surfaces that tile (repeat instead of stretching at their edges).
  virtual bool Tiles(std::string_view name) const = 0;
  // Boards and effects whose clear parts cut their shape out.
  virtual bool CutsOut(std::string_view name) const = 0;
  // Pictures whose colours change so slowly across them (soft gradients, vignettes) that a
  // coarse grid of their colours stands in for the picture when it is drawn.
  virtual bool Smooth(std::string_view name) const = 0;
  // Pictures that are an edge wash: white, clear inside a middle square and rising to opaque
  // at their edges, alpha = clamp((max(|2u - 1|, |2v - 1|) - middle) / (1 - middle))^2 with
  // `middle` the square's half size (0..1). The renderer draws such a picture from that curve
  // rather than from its pixels. Nothing for other pictures.
  virtual std::optional<float> EdgeWash(std::string_view) const { return std::nullopt; }
  // The marks of MeshRenderer::Pattern as layers of one size (see the game's painter).
  virtual std::vector<Picture> PatternLayers() const = 0;

  // The installed painter, or null.
  static const PaintedArt* Get();
  static void Install(std::unique_ptr<PaintedArt> painter);
};
