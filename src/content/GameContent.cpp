/*
 * Connects the game's pictures, bottle shape and sounds to the platform layer. Installation hands
 * over a stateless adapter that forwards picture requests to ArtPictures, then sets the default
 * bottle outline. Clip gathering is separate and doesn't depend on installation.
 */
#include "content/GameContent.h"

#include <memory>

#include "content/ArtPictures.h"
#include "content/ClipLibrary.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/PaintedArt.h"

namespace glimmerfold {

namespace {

class GamePainter : public PaintedArt {
 public:
  std::string Canonical(std::string_view name) const override { return ArtPictures::Canonical(name); }
  std::optional<Picture> Paint(std::string_view name) const override { return ArtPictures::Paint(name); }
  bool Tiles(std::string_view name) const override { return ArtPictures::Tiles(name); }
  bool CutsOut(std::string_view name) const override { return ArtPictures::CutsOut(name); }
  bool Smooth(std::string_view name) const override { return ArtPictures::Smooth(name); }
  std::optional<float> EdgeWash(std::string_view name) const override { return ArtPictures::EdgeWash(name); }
  std::vector<Picture> PatternLayers() const override { return ArtPictures::PatternLayers(); }
};

}  // namespace

const std::vector<Vector2>& GameBottleProfile() {
  // Runs from the bottom centre up the outside to the top centre, with x as the distance from the
  // axis and both ends on it.
  static const std::vector<Vector2> profile = {
      {0.0f, 0.0f},   {0.30f, 0.0f},  {0.33f, 0.03f}, {0.33f, 0.52f}, {0.30f, 0.60f}, {0.20f, 0.68f},
      {0.12f, 0.74f}, {0.10f, 0.80f}, {0.10f, 0.94f}, {0.12f, 0.95f}, {0.12f, 1.0f},  {0.0f, 1.0f},
  };
  return profile;
}

void InstallGameContent() {
  // Makes repeat calls harmless; the plain flag has no lock, so calls must not overlap across
  // threads.
  static bool installed = false;
  if (installed) return;
  installed = true;
  PaintedArt::Install(std::make_unique<GamePainter>());
  MeshRenderer::SetDefaultBottleProfile(GameBottleProfile());
}

std::vector<AudioClipPtr> GameClipsToPrepare() {
  std::vector<AudioClipPtr> clips;
  // Names() includes the alias, so the Click clip appears twice in the result, as the same
  // pointer.
  for (const std::string& name : ClipLibrary::Names())
    if (AudioClipPtr clip = ClipLibrary::Get(name)) clips.push_back(std::move(clip));
  return clips;
}

}  // namespace glimmerfold
