#pragma once
// GL textures of named pictures. A name is looked up in the pictures the game supplies at
// run time (the provider: downloaded adverts and the like), then in the pictures the game
// the game paints (PaintedArt); an unknown name is said once in the log and drawn as a
// plain rectangle. Needs a current GL context.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/visual/Picture.h"
#include "render/ColourGrid.h"

namespace gf::render {

class TextureCache {
 public:
  // The pictures the game supplies by name (null: none of that name). A picture is uploaded
  // again when the provider gives a different object or size for the name.
  using Provider = std::function<const Picture*(std::string_view name)>;

  struct Texture {
    unsigned id = 0;  // 0: none
    int width = 0, height = 0;
    bool cutout = false;     // its clear parts cut the shape out
    bool tiles = false;      // a surface that repeats over large shapes (bricks, planks)
    bool ground = false;     // laid over the ground in world units (grass, sand)
    bool invisible = false;  // every pixel is clear: nothing to draw (tap areas)
    // For pictures the game paints that are the same along an axis or smooth: the screen
    // draws them from these colours instead of the texture (see ColourGrid).
    ColourGrid grid;
    // For a painted edge wash (PaintedArt::EdgeWash): the half size of its clear middle.
    std::optional<float> edgeWash;
  };

  ~TextureCache();
  void SetProvider(Provider provider) { provider_ = std::move(provider); }
  // The texture of a name; id 0 when there is none.
  const Texture& Get(std::string_view name);
  // Uploads a picture under a name (replacing any), for pictures made by the renderer.
  const Texture& Put(const std::string& name, const Picture& picture, bool repeat = false);
  void Release();

  // Uploads RGBA pixels (rows from the top) with mipmaps; the bottom row becomes v = 0.
  static unsigned Upload(const Picture& picture, bool repeat);

 private:
  struct Entry {
    Texture texture;
    const Picture* source = nullptr;  // the provider's picture it was made from
  };
  std::map<std::string, Entry, std::less<>> entries_;
  Provider provider_;
};

}  // namespace gf::render
