#include "render/WorldPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <future>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <mutex>

#include "platform/object/GameObject.h"
#include "platform/visual/Camera.h"
#include "platform/visual/Light.h"
#include "platform/visual/MeshRenderer.h"
#include "platform/visual/PaintedArt.h"
#include "platform/visual/ParticleBurst.h"
#include "platform/visual/TextMesh.h"
#include "render/FontAtlas.h"
#include "render/GlShader.h"
#include "render/MeshBuilder.h"
#include "render/MipChain.h"
#include "render/ShaderSources.h"
#include "render/StreamBuffer.h"
#include "render/TextLayout.h"
#include "render/TextureCache.h"

namespace gf::render {
namespace {

// Per-object data of an instanced draw (attributes 3..9 of the mesh shader).
struct Instance {
  float model[16];
  float color[4];
  float patternColor[4];
  float params[4];  // emission, pattern, glass, flags
};
static_assert(sizeof(Instance) == 28 * sizeof(float));

struct Sprite {
  float posSize[4];
  float color[4];
  float extra[4];  // shape, turn
};

struct TextVertex {
  float pos[3];
  float uv[2];
  float color[4];
};

// Mesh shader variants: the defines a program is built with.
enum Variant {
  kTextured = 1,
  kCutout = 2,
  kPattern = 4,
  kGlass = 8,
  kWorldUv = 32,
  kShiny = 64,
  kCard = 128,   // a distant bottle drawn as a card
  kTiled = 256,  // the texture repeats every two world units over a flat-faced shape
  kVariantCount = 512
};

std::string Defines(int v) {
  std::string d;
  if (v & kTextured) d += "#define TEXTURED\n";
  if (v & kCutout) d += "#define CUTOUT\n";
  if (v & kPattern) d += "#define PATTERN\n";
  if (v & kGlass) d += "#define GLASS\n";
  if (v & kWorldUv) d += "#define WORLD_UV\n";
  if (v & kShiny) d += "#define SHINY\n";
  if (v & kTiled) d += "#define TILED\n";
  return d;
}

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  int indexCount = 0;
  bool doubleSided = false;
};

struct Item {
  const GpuMesh* mesh;
  unsigned texture;
  int variant;
  int detail;
  bool large;   // floors and walls go last, behind what stands on them
  float depth;  // distance along the view
  Instance instance;
};

struct LightData {
  Vector3 pos;
  float range;
  Vector3 color;
  float spotCos;  // -2: not a spot
  Vector3 dir;
  float distance;
};

void Put4(float* dst, float a, float b, float c, float d) {
  dst[0] = a;
  dst[1] = b;
  dst[2] = c;
  dst[3] = d;
}
void PutColor(float* dst, const Color& c) { Put4(dst, c.r, c.g, c.b, c.a); }

Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

constexpr float kFogDensity = 0.0035f;  // haze per world unit
constexpr float kFarGroundY = -0.02f;   // a little below the scene's own floor, so that the floor wins

uint64_t ProfileKey(const std::vector<Vector2>& profile) {
  uint64_t h = 1469598103934665603ull;
  for (const Vector2& p : profile)
    for (float f : {p.x, p.y}) {
      uint32_t bits;
      std::memcpy(&bits, &f, 4);
      h = (h ^ bits) * 1099511628211ull;
    }
  return h;
}

}  // namespace

struct WorldPass::Impl {
  bool ready = false;
  // Whether the programs and driver states of shards, glows and world texts were made ahead
  // of the first hit (see Draw).
  bool primed = false;
  bool gles = true;
  std::unique_ptr<GlShader> meshes[kVariantCount];
  GlShader sky, sprite, text;
  GLuint patterns = 0;  // texture array of the colour-blind marks
  // Meshes: [shape][detail]; lathed bottles by outline.
  std::map<std::pair<int, int>, GpuMesh> shapes;
  std::map<std::pair<uint64_t, int>, GpuMesh> lathes;
  StreamBuffer instanceStream, spriteStream, textStream;
  // The sky: a grid of kSkyCols x kSkyRows cells over the screen, drawn first and without a
  // depth test: the world drawn over it later costs software GL less than testing the depth
  // of every sky pixel after it. Cells that the ground hides whole are left out of the
  // frame's indices.
  static constexpr int kSkyCols = 16, kSkyRows = 12;
  GLuint skyVao = 0, skyVbo = 0, skyIbo = 0;
  std::vector<uint16_t> skyIndices, skyUploaded;
  float groundRim = 0;  // this frame's far ground radius about the camera; 0 when there is none
  bool leaveOutHidden = true;
  float keep = 1.f;  // see WorldPass::SetKeep
  // Grass to the horizon: a disc about the camera. The parts of it that lie under a floor are
  // hidden by it, yet each of their pixels would still be depth-tested (most of the screen
  // below the horizon), so those triangles are left out: farGroundCut draws the rest.
  GpuMesh farGround, farGroundCut;
  std::vector<Vector2> farGroundXz;        // the disc's corners, unit radius
  std::vector<uint16_t> farGroundIndices;  // all its triangles
  std::vector<uint16_t> farGroundKept, farGroundUploaded;
  std::vector<uint8_t> farGroundCovered;
  // This frame's drawn opaque floors (tag "Ground", level and facing up): their top face is
  // local x and z within +-0.5.
  struct Floor {
    glm::mat4 toLocal;
    float worldTop;  // the top face's world height
  };
  std::vector<Floor> floors;
  GpuMesh card;
  GLuint profileTexture = 0;  // radius by height of the default bottle, for the cards
  float profileRadius = 0.5f;
  GLuint spriteVao = 0, spriteQuad = 0;
  GLuint textVao = 0;
  GLuint white = 0;

  std::vector<Item> opaque, glass;
  std::vector<Instance> upload;
  std::vector<Sprite> shards, glows;
  std::vector<TextVertex> textVerts;
  std::vector<LightData> lights;
  Vector3 sunDir{-0.35f, 0.8f, -0.5f};
  Vector3 sunColor{1.0f, 0.96f, 0.88f};
  bool sunFromScene = false;
  bool hasGround = false;  // the scene has a floor (tag "Ground"): grass to the horizon and an open sky

  // ---- frame inputs
  glm::mat4 viewProj{1};
  Vector3 camPos{0}, camForward{0, 0, 1};
  float tanHalf = 0.5f;
  float pulse = 1;
  int height = 720;
  Vector4 planes[6];

  GpuMesh MakeMesh(const MeshData& data, bool doubleSided);
  const GpuMesh& Shape(MeshRenderer::Shape shape, int detail);
  const GpuMesh& Lathe(const std::vector<Vector2>& profile, int detail);
  void Collect(GameObject& obj, const glm::mat4& parent, TextureCache& textures, const FontAtlas& font,
               WorldPass::Stats& stats);
  void AddMesh(const MeshRenderer& r, const glm::mat4& m, TextureCache& textures, WorldPass::Stats& stats);
  void AddParticles(const ParticleBurst& burst);
  void AddText(const TextMesh& t, const glm::mat4& m, const FontAtlas& font);
  void AddLight(const Light& l, const glm::mat4& m);
  bool Visible(Vector3 centre, float radius) const;
  const GlShader* Mesh(int variant);
  void SetLighting(const GlShader& s, const Color& background);
  static void Sort(std::vector<Item>& items, bool transparent);
  // Draws items whose instances start at `first` in this frame's instance buffer.
  void DrawItems(const std::vector<Item>& items, size_t first, bool transparent, const Color& background,
                 WorldPass::Stats& stats);
  void DrawSky(const Camera& camera, float aspect, const Color& background, WorldPass::Stats& stats);
  void AddFarGround(const Camera& camera, TextureCache& textures);
  // The far ground's triangles that no floor hides from this camera; false when every
  // triangle is kept (the whole disc is drawn).
  bool CutFarGround(float radius, float y);
  void BindInstances(const GpuMesh& mesh, size_t first);
  void DrawSprites(size_t first, size_t count, bool additive, const Camera& cam, WorldPass::Stats& stats);
};

GpuMesh WorldPass::Impl::MakeMesh(const MeshData& data, bool doubleSided) {
  GpuMesh g;
  g.indexCount = int(data.indices.size());
  g.doubleSided = doubleSided;
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glGenBuffers(1, &g.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint16_t)), data.indices.data(),
               GL_STATIC_DRAW);
  for (GLuint a = 3; a <= 9; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  return g;
}

const GpuMesh& WorldPass::Impl::Shape(MeshRenderer::Shape shape, int detail) {
  using S = MeshRenderer::Shape;
  if (shape == S::Box || shape == S::Plane || shape == S::Quad) detail = 0;
  auto key = std::make_pair(int(shape), detail);
  auto it = shapes.find(key);
  if (it != shapes.end()) return it->second;
  MeshData data;
  switch (shape) {
    case S::Box:
      data = MeshBuilder::Box();
      break;
    case S::Cylinder:
      data = MeshBuilder::Cylinder(detail);
      break;
    case S::Sphere:
      data = MeshBuilder::Sphere(detail);
      break;
    case S::Capsule:
      data = MeshBuilder::Capsule(detail);
      break;
    case S::Plane:
      data = MeshBuilder::Plane();
      break;
    case S::Quad:
      data = MeshBuilder::Quad();
      break;
    case S::Bottle:
      data = MeshBuilder::Lathe(MeshRenderer::DefaultBottleProfile(), detail);
      break;
  }
  return shapes[key] = MakeMesh(data, shape == S::Plane || shape == S::Quad);
}

const GpuMesh& WorldPass::Impl::Lathe(const std::vector<Vector2>& profile, int detail) {
  auto key = std::make_pair(ProfileKey(profile), detail);
  auto it = lathes.find(key);
  if (it != lathes.end()) return it->second;
  return lathes[key] = MakeMesh(MeshBuilder::Lathe(profile, detail), false);
}

bool WorldPass::Impl::Visible(Vector3 c, float r) const {
  for (const Vector4& p : planes)
    if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -r) return false;
  return true;
}

void WorldPass::Impl::AddMesh(const MeshRenderer& r, const glm::mat4& m, TextureCache& textures,
                              WorldPass::Stats& stats) {
  using S = MeshRenderer::Shape;
  Vector3 centre(m[3]);
  float scale = std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
  Vector3 unit = r.UnitSize();
  float radius = 0.5f * glm::length(glm::max(unit, Vector3(0.05f))) * scale;
  if (!Visible(centre, radius)) {
    ++stats.culled;
    return;
  }
  float depth = glm::dot(centre - camPos, camForward);
  float dist = std::max(glm::length(centre - camPos), 0.01f);
  float pixels = radius / (dist * tanHalf) * float(height) * 0.5f;
  // Radius on the screen, pixels. Bottles are many and narrow; balls show their facets sooner.
  const bool bottle = r.shape == S::Bottle;
  int detail = pixels > (bottle ? 90.f : 60.f) ? 0 : pixels > (bottle ? 30.f : 24.f) ? 1 : 2;

  bool transparent = r.glass || r.color.a < 0.999f;
  // Far glass bottles of the usual outline are cards: two triangles instead of eighty.
  bool asCard = r.shape == S::Bottle && r.profile.empty() && transparent && detail == 2 && r.texture.empty();
  const GpuMesh* mesh = nullptr;
  if (asCard)
    mesh = &card;
  else if (r.shape == S::Bottle && !r.profile.empty())
    mesh = &Lathe(r.profile, detail);
  else
    mesh = &Shape(r.shape, detail);
  if (mesh->indexCount == 0) return;

  int variant = 0;
  std::string_view texName = r.texture;
  const std::string& tag = r.gameObject().tag;
  // Crates and the ground look like wood and grass unless the scene chose a picture.
  if (texName.empty() && tag == "Box" && r.shape == S::Box) texName = "Crate";
  if (texName.empty() && tag == "Ground" && (r.shape == S::Plane || r.shape == S::Box)) texName = "Grass";
  unsigned tex = 0;
  if (!texName.empty()) {
    const TextureCache::Texture& t = textures.Get(texName);
    if (t.id) {
      tex = t.id;
      variant |= kTextured;
      if (t.cutout) variant |= kCutout;
      if (t.ground)
        variant |= kWorldUv;
      else if (t.tiles && (r.shape == S::Box || r.shape == S::Plane || r.shape == S::Quad))
        variant |= kTiled;
    }
  }
  float layer = 0, label = 0;
  if (r.pattern != MeshRenderer::Pattern::None) {
    variant |= kPattern;
    label = r.shape == S::Bottle ? 1.f : 0.f;
    layer = float(int(r.pattern) - 1 + (label > 0 ? 0 : 5));
  }
  if (transparent) variant |= kGlass;
  if (transparent && detail == 0) variant |= kShiny;
  if (tag == "Ground" && !transparent && !(variant & kCutout) && (r.shape == S::Plane || r.shape == S::Box) &&
      glm::dot(glm::normalize(Vector3(m[1])), Vector3(0, 1, 0)) > 0.9999f) {
    const float top = r.shape == S::Box ? 0.5f : 0.f;
    floors.push_back({glm::inverse(m), (m * glm::vec4(0, top, 0, 1)).y});
  }
  if (asCard) variant = kCard | (variant & kPattern);

  Item item{mesh, tex, variant, detail, radius > 6.f, depth, {}};
  std::memcpy(item.instance.model, glm::value_ptr(m), sizeof item.instance.model);
  PutColor(item.instance.color, r.color);
  PutColor(item.instance.patternColor, r.patternColor);
  Put4(item.instance.params, std::max(0.f, r.emission), layer, r.glass ? 1.f : 0.f, label);
  (transparent ? glass : opaque).push_back(item);

  if (r.emission > 0.01f) {
    // A soft halo around a glowing object.
    Sprite s{};
    Put4(s.posSize, centre.x, centre.y, centre.z, radius * 3.2f);
    float k = std::min(1.f, r.emission);
    Put4(s.color, r.color.r, r.color.g, r.color.b, 0.55f * k);
    Put4(s.extra, 1, 0, 0, 0);
    glows.push_back(s);
  }
}

void WorldPass::Impl::AddParticles(const ParticleBurst& burst) {
  const auto& ps = burst.particles();
  for (size_t i = 0; i < ps.size(); ++i) {
    const ParticleBurst::Particle& p = ps[i];
    if (!Visible(p.position, p.size)) continue;
    float life = p.lifetime > 0 ? p.age / p.lifetime : 1.f;
    float fade = life > 0.7f ? std::max(0.f, (1.f - life) / 0.3f) : 1.f;
    Sprite s{};
    Put4(s.posSize, p.position.x, p.position.y, p.position.z, p.size * 1.6f);
    Put4(s.color, p.color.r, p.color.g, p.color.b, p.color.a * fade);
    // Each shard spins at its own pace.
    float spin = float((i * 2654435761u) % 1000u) / 1000.f;
    Put4(s.extra, 0, spin * 6.283f + p.age * (spin - 0.5f) * 14.f, 0, 0);
    shards.push_back(s);
  }
}

void WorldPass::Impl::AddText(const TextMesh& t, const glm::mat4& m, const FontAtlas& font) {
  if (t.text.empty() || !font.loaded()) return;
  using A = TextMesh::Alignment;
  TextLayout::Align align = t.alignment == A::Center  ? TextLayout::Align::Center
                            : t.alignment == A::Right ? TextLayout::Align::Right
                                                      : TextLayout::Align::Left;
  float lh = t.lineHeight();
  TextBlock b = TextLayout::Lay(font, t.text, lh, false, 0, align, t.lineSpacing);
  int a = int(t.anchor);
  float ox = -b.size.x * float(a % 3) * 0.5f;
  float oy = b.size.y * float(a / 3) * 0.5f;
  Vector3 c(m[3]);
  if (!Visible(c, std::max(b.size.x, b.size.y) * glm::length(Vector3(m[0])) + 0.1f)) return;
  for (const GlyphQuad& q : b.quads) {
    Vector2 corners[4] = {{q.p0.x, q.p0.y}, {q.p1.x, q.p0.y}, {q.p1.x, q.p1.y}, {q.p0.x, q.p1.y}};
    Vector2 uvs[4] = {{q.uv0.x, q.uv0.y}, {q.uv1.x, q.uv0.y}, {q.uv1.x, q.uv1.y}, {q.uv0.x, q.uv1.y}};
    TextVertex v[4];
    for (int k = 0; k < 4; ++k) {
      Vector4 w = m * Vector4(corners[k].x + ox, corners[k].y + oy, 0, 1);
      v[k] = {{w.x, w.y, w.z}, {uvs[k].x, uvs[k].y}, {t.color.r, t.color.g, t.color.b, t.color.a}};
    }
    for (int k : {0, 1, 2, 0, 2, 3}) textVerts.push_back(v[k]);
  }
}

void WorldPass::Impl::AddLight(const Light& l, const glm::mat4& m) {
  Vector3 forward = glm::normalize(Vector3(m * Vector4(0, 0, 1, 0)));
  Vector3 col = Vector3(l.color.r, l.color.g, l.color.b) * l.intensity;
  if (l.type == Light::Type::Directional) {
    if (!sunFromScene) {
      sunFromScene = true;
      sunDir = -forward;
      sunColor = col;
    }
    return;
  }
  if (l.intensity <= 0.001f || l.range <= 0) return;
  Vector3 pos(m[3]);
  float spot = l.type == Light::Type::Spot ? std::cos(l.spotAngle * 0.5f * Mathf::Deg2Rad) : -2.f;
  lights.push_back({pos, l.range, col, spot, forward, glm::length(pos - camPos)});
}

void WorldPass::Impl::Collect(GameObject& obj, const glm::mat4& parent, TextureCache& textures, const FontAtlas& font,
                              WorldPass::Stats& stats) {
  if (!obj.activeSelf() || obj.destroyRequested()) return;
  if (obj.tag == "Ground") hasGround = true;
  const Transform& t = obj.transform();
  glm::mat4 m = parent * glm::translate(glm::mat4(1.f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                glm::scale(glm::mat4(1.f), t.localScale());
  for (const auto& c : obj.components()) {
    Component* comp = c.get();
    if (auto* r = dynamic_cast<MeshRenderer*>(comp)) {
      if (r->enabled()) AddMesh(*r, m, textures, stats);
    } else if (auto* p = dynamic_cast<ParticleBurst*>(comp)) {
      if (p->enabled()) AddParticles(*p);
    } else if (auto* tm = dynamic_cast<TextMesh*>(comp)) {
      if (tm->enabled()) AddText(*tm, m, font);
    } else if (auto* l = dynamic_cast<Light*>(comp)) {
      if (l->enabled()) AddLight(*l, m);
    }
  }
  for (Transform* child : t.children()) Collect(child->gameObject(), m, textures, font, stats);
}

const GlShader* WorldPass::Impl::Mesh(int variant) {
  std::unique_ptr<GlShader>& slot = meshes[variant];
  if (!slot) {
    slot = std::make_unique<GlShader>();
    bool card = variant & kCard;
    if (!slot->Build("mesh" + std::to_string(variant),
                     card ? ShaderSources::kBottleCardVertex : ShaderSources::kMeshVertex,
                     card ? ShaderSources::kBottleCardFragment : ShaderSources::kMeshFragment, gles, Defines(variant)))
      return nullptr;
    slot->Use();
    glUniform1i(slot->Uniform("uTexture"), 0);
    glUniform1i(slot->Uniform("uPatterns"), 1);
    glUniform1i(slot->Uniform("uProfile"), 2);
    glUniform1f(slot->Uniform("uRadius"), profileRadius);
  }
  return slot->id() ? slot.get() : nullptr;
}

void WorldPass::Impl::SetLighting(const GlShader& s, const Color& bg) {
  Vector3 sky(bg.r, bg.g, bg.b);
  Vector3 horizon = Mix(sky, Vector3(1), hasGround ? 0.55f : 0.1f);
  glUniform3fv(s.Uniform("uCameraPos"), 1, glm::value_ptr(camPos));
  Vector3 sd = glm::normalize(sunDir);
  glUniform3fv(s.Uniform("uSunDir"), 1, glm::value_ptr(sd));
  glUniform3fv(s.Uniform("uSunColor"), 1, glm::value_ptr(sunColor));
  Vector3 skyAmb = Mix(sky, Vector3(1), 0.5f) * 0.5f;
  Vector3 groundAmb(0.30f, 0.27f, 0.22f);
  glUniform3fv(s.Uniform("uSkyAmbient"), 1, glm::value_ptr(skyAmb));
  glUniform3fv(s.Uniform("uGroundAmbient"), 1, glm::value_ptr(groundAmb));
  glUniform3fv(s.Uniform("uFogColor"), 1, glm::value_ptr(horizon));
  glUniform1f(s.Uniform("uFogDensity"), kFogDensity);
  glUniform1f(s.Uniform("uKeep"), keep);
  int n = int(std::min<size_t>(lights.size(), 4));
  glUniform1i(s.Uniform("uLightCount"), n);
  float pos[16] = {}, col[16] = {}, dir[16] = {};
  for (int i = 0; i < n; ++i) {
    const LightData& l = lights[size_t(i)];
    Put4(pos + 4 * i, l.pos.x, l.pos.y, l.pos.z, l.range);
    Put4(col + 4 * i, l.color.x, l.color.y, l.color.z, l.spotCos);
    Put4(dir + 4 * i, l.dir.x, l.dir.y, l.dir.z, 0);
  }
  glUniform4fv(s.Uniform("uLightPos"), 4, pos);
  glUniform4fv(s.Uniform("uLightColor"), 4, col);
  glUniform4fv(s.Uniform("uLightDir"), 4, dir);
}

void WorldPass::Impl::BindInstances(const GpuMesh& mesh, size_t first) {
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceStream.current());
  const size_t base = first * sizeof(Instance);
  for (GLuint k = 0; k < 4; ++k)
    glVertexAttribPointer(3 + k, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(base + k * 16));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<void*>(base + offsetof(Instance, color)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<void*>(base + offsetof(Instance, patternColor)));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<void*>(base + offsetof(Instance, params)));
}

void WorldPass::Impl::Sort(std::vector<Item>& items, bool transparent) {
  if (transparent)
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  else
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      // Floors go last, nearest first, so that hidden parts of them are not shaded.
      if (a.large != b.large) return b.large;
      if (a.large) return a.depth < b.depth;
      if (a.variant != b.variant) return a.variant < b.variant;
      if (a.mesh != b.mesh) return a.mesh < b.mesh;
      if (a.texture != b.texture) return a.texture < b.texture;
      return a.depth < b.depth;
    });
}

void WorldPass::Impl::DrawItems(const std::vector<Item>& items, size_t firstInstance, bool transparent, const Color& bg,
                                WorldPass::Stats& stats) {
  int current = -1;
  for (size_t i = 0; i < items.size();) {
    const Item& first = items[i];
    // Glass near the camera also shows its far side through the near one.
    const bool twoSided = transparent && first.detail == 0;
    size_t j = i + 1;
    while (j < items.size() && items[j].mesh == first.mesh && items[j].texture == first.texture &&
           items[j].variant == first.variant && (!transparent || (items[j].detail == 0) == twoSided))
      ++j;
    const GlShader* shader = Mesh(first.variant);
    if (!shader) {
      i = j;
      continue;
    }
    if (first.variant != current) {
      shader->Use();
      glUniformMatrix4fv(shader->Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
      glUniform1f(shader->Uniform("uPulse"), pulse);
      SetLighting(*shader, bg);
      current = first.variant;
    }
    const GpuMesh& mesh = *first.mesh;
    glBindTexture(GL_TEXTURE_2D, first.texture ? first.texture : white);
    BindInstances(mesh, firstInstance + i);
    GLsizei count = GLsizei(j - i);
    if (mesh.doubleSided) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      if (twoSided) {
        glCullFace(GL_FRONT);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
        ++stats.drawCalls;
      }
      glCullFace(GL_BACK);
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
    ++stats.drawCalls;
    stats.instances += int(count);
    stats.triangles += int(count) * mesh.indexCount / 3 * (twoSided ? 2 : 1);
    i = j;
  }
}

bool WorldPass::Impl::CutFarGround(float radius, float y) {
  // A floor hides the far ground under it when the camera stands above it and within it:
  // the line to any point of the disc inside the floor then meets the floor first.
  farGroundCovered.assign(farGroundXz.size(), 0);
  bool any = false;
  for (size_t k = 0; k < floors.size() && k < 8; ++k) {
    const Floor& f = floors[k];
    if (f.worldTop < y || camPos.y <= f.worldTop) continue;
    auto inside = [&](float x, float z) {
      glm::vec4 p = f.toLocal * glm::vec4(x, f.worldTop, z, 1.f);
      return std::fabs(p.x) <= 0.5f && std::fabs(p.z) <= 0.5f;
    };
    if (!inside(camPos.x, camPos.z)) continue;
    for (size_t i = 0; i < farGroundXz.size(); ++i)
      if (inside(camPos.x + radius * farGroundXz[i].x, camPos.z + radius * farGroundXz[i].y)) {
        farGroundCovered[i] = uint8_t(farGroundCovered[i] | (1u << k));
        any = true;
      }
  }
  if (!any) return false;
  farGroundKept.clear();
  for (size_t t = 0; t + 2 < farGroundIndices.size(); t += 3) {
    const uint16_t a = farGroundIndices[t], b = farGroundIndices[t + 1], c = farGroundIndices[t + 2];
    // Hidden when its three corners lie under the same floor (corners under different
    // floors may have a gap between them).
    if (farGroundCovered[a] & farGroundCovered[b] & farGroundCovered[c]) continue;
    farGroundKept.insert(farGroundKept.end(), {a, b, c});
  }
  if (farGroundKept != farGroundUploaded) {
    glBindVertexArray(farGroundCut.vao);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(farGroundKept.size() * sizeof(uint16_t)), farGroundKept.data(),
                 GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    farGroundUploaded = farGroundKept;
    farGroundCut.indexCount = int(farGroundKept.size());
  }
  return true;
}

void WorldPass::Impl::AddFarGround(const Camera& camera, TextureCache& textures) {
  // Grass to the horizon.
  if (!hasGround || camPos.y <= 0.f) return;
  const TextureCache::Texture& grass = textures.Get("Grass");
  if (!grass.id) return;
  float radius = std::min(camera.farClipPlane * 0.95f, 900.f);
  glm::mat4 m = glm::translate(glm::mat4(1.f), Vector3(camPos.x, kFarGroundY, camPos.z)) *
                glm::scale(glm::mat4(1.f), Vector3(radius, 1, radius));
  const GpuMesh* mesh = leaveOutHidden && CutFarGround(radius, kFarGroundY) ? &farGroundCut : &farGround;
  groundRim = radius;
  if (mesh->indexCount == 0) return;
  Item item{mesh, grass.id, kTextured | kWorldUv, 0, true, 1e9f, {}};
  std::memcpy(item.instance.model, glm::value_ptr(m), sizeof item.instance.model);
  PutColor(item.instance.color, Color::White());
  PutColor(item.instance.patternColor, Color::White());
  Put4(item.instance.params, 0, 0, 0, 0);
  opaque.push_back(item);
}

void WorldPass::Impl::DrawSky(const Camera& camera, float aspect, const Color& bg, WorldPass::Stats& stats) {
  Vector3 f = camForward, r = camera.transform().right() * tanHalf * aspect, u = camera.transform().up() * tanHalf;
  // An open sky over a floor; a scene without one gets a backdrop of its background colour.
  Vector3 sky(bg.r, bg.g, bg.b);
  Vector3 zenith = sky * (hasGround ? 0.85f : 0.9f);
  Vector3 horizon = Mix(sky, Vector3(1), hasGround ? 0.55f : 0.1f);
  Vector3 sd = glm::normalize(sunDir);
  Vector3 sun = hasGround ? sunColor : Vector3(0);
  this->sky.Use();
  glUniform3fv(this->sky.Uniform("uForward"), 1, glm::value_ptr(f));
  glUniform3fv(this->sky.Uniform("uRight"), 1, glm::value_ptr(r));
  glUniform3fv(this->sky.Uniform("uUp"), 1, glm::value_ptr(u));
  glUniform3fv(this->sky.Uniform("uHorizon"), 1, glm::value_ptr(horizon));
  glUniform3fv(this->sky.Uniform("uZenith"), 1, glm::value_ptr(zenith));
  glUniform3fv(this->sky.Uniform("uSunDir"), 1, glm::value_ptr(sd));
  glUniform3fv(this->sky.Uniform("uSunColor"), 1, glm::value_ptr(sun));
  glUniform1f(this->sky.Uniform("uKeep"), keep);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(skyVao);
  // Below the rim of the far ground every ray meets grass (or a floor over it). Rays that do
  // form a cone about straight down, so a cell whose four corners point into it is hidden
  // whole. The rim is taken a little short of the disc's inscribed radius, and a camera
  // close to the ground (where the near plane clips the grass) cuts nothing.
  const float height = camPos.y - kFarGroundY;
  std::array<bool, (kSkyCols + 1) * (kSkyRows + 1)> ground{};  // corners whose ray meets the ground
  if (leaveOutHidden && groundRim > 0 && height > 2.f * camera.nearClipPlane) {
    const float inscribed = groundRim * std::cos(3.14159265f / float(MeshBuilder::kGroundDiscSegments));
    const float slope = height / (0.98f * inscribed);            // the rim's drop per unit across
    const float reach = height / (0.99f * camera.farClipPlane);  // and nearer than the far plane
    for (int j = 0; j <= kSkyRows; ++j)
      for (int i = 0; i <= kSkyCols; ++i) {
        Vector3 d = glm::normalize(f + (-1.f + 2.f * float(i) / kSkyCols) * r + (-1.f + 2.f * float(j) / kSkyRows) * u);
        ground[size_t(j * (kSkyCols + 1) + i)] = -d.y >= slope * std::hypot(d.x, d.z) && -d.y >= reach;
      }
  }
  skyIndices.clear();
  for (int j = 0; j < kSkyRows; ++j)
    for (int i = 0; i < kSkyCols; ++i) {
      const int a = j * (kSkyCols + 1) + i, b = a + 1, c = a + kSkyCols + 2, e = a + kSkyCols + 1;
      if (ground[size_t(a)] && ground[size_t(b)] && ground[size_t(c)] && ground[size_t(e)]) continue;
      skyIndices.insert(skyIndices.end(),
                        {uint16_t(a), uint16_t(b), uint16_t(c), uint16_t(a), uint16_t(c), uint16_t(e)});
    }
  if (skyIndices != skyUploaded) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(skyIndices.size() * sizeof(uint16_t)), skyIndices.data(),
                 GL_DYNAMIC_DRAW);
    skyUploaded = skyIndices;
  }
  if (!skyIndices.empty()) glDrawElements(GL_TRIANGLES, GLsizei(skyIndices.size()), GL_UNSIGNED_SHORT, nullptr);
  ++stats.drawCalls;
  stats.skyCells += int(skyIndices.size() / 6);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

void WorldPass::Impl::DrawSprites(size_t first, size_t count, bool additive, const Camera& cam,
                                  WorldPass::Stats& stats) {
  if (count == 0) return;
  sprite.Use();
  glUniformMatrix4fv(sprite.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  Vector3 right = cam.transform().right(), up = cam.transform().up();
  glUniform3fv(sprite.Uniform("uCamRight"), 1, glm::value_ptr(right));
  glUniform3fv(sprite.Uniform("uCamUp"), 1, glm::value_ptr(up));
  glUniform1f(sprite.Uniform("uKeep"), keep);
  glBindVertexArray(spriteVao);
  glBindBuffer(GL_ARRAY_BUFFER, spriteStream.current());
  for (GLuint a = 1; a <= 3; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(Sprite),
                          reinterpret_cast<void*>(first * sizeof(Sprite) + (a - 1) * 16));
    glVertexAttribDivisor(a, 1);
  }
  if (additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(count));
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  ++stats.drawCalls;
  stats.particles += int(count);
}

namespace {

// The colour-blind marks, painted and halved on a thread of their own while the window opens.
struct PatternArt {
  std::vector<Picture> layers;                       // rows from the bottom; all of one size
  std::vector<std::vector<MipChain::Level>> levels;  // per layer, below the layer itself
};

PatternArt PaintPatterns(const PaintedArt* painter) {
  PatternArt art;
  // Without a painter one blank layer stands in.
  if (painter) art.layers = painter->PatternLayers();
  if (art.layers.empty()) art.layers.push_back(Picture{1, 1, {255, 255, 255, 255}});
  for (Picture& layer : art.layers) {
    // Rows from the bottom, like every texture here (v = 0 at the base of the bottle).
    std::vector<uint8_t> flipped(layer.rgba.size());
    const size_t row = size_t(layer.width) * 4;
    for (int y = 0; y < layer.height; ++y)
      std::copy_n(&layer.rgba[size_t(layer.height - 1 - y) * row], row, &flipped[size_t(y) * row]);
    layer.rgba = std::move(flipped);
    art.levels.push_back(MipChain::Below(layer.width, layer.height, 4, layer.rgba.data()));
  }
  return art;
}

struct PatternJob {
  std::mutex mutex;
  std::future<PatternArt> art;
  const PaintedArt* painter = nullptr;  // the painter the job paints with
};

PatternJob& Patterns() {
  static PatternJob job;
  return job;
}

// The marks of the painter installed now: the prepared ones when they were painted with it.
PatternArt TakePatterns() {
  PatternJob& job = Patterns();
  std::lock_guard<std::mutex> lock(job.mutex);
  const PaintedArt* painter = PaintedArt::Get();
  if (job.art.valid()) {
    PatternArt art = job.art.get();
    if (job.painter == painter) return art;
  }
  return PaintPatterns(painter);
}

}  // namespace

void WorldPass::PrepareArt() {
  PatternJob& job = Patterns();
  std::lock_guard<std::mutex> lock(job.mutex);
  if (job.art.valid()) return;
  job.painter = PaintedArt::Get();
  job.art = std::async(std::launch::async, PaintPatterns, job.painter);
}

WorldPass::WorldPass() : impl_(std::make_unique<Impl>()) {}
WorldPass::~WorldPass() = default;

bool WorldPass::Init(bool gles) {
  Impl& d = *impl_;
  d.gles = gles;
  // The sky is all a first frame with a camera draws, and proves the shaders build on this
  // GL; meshes, sparks and texts build their programs when they are first drawn.
  if (!d.sky.Build("sky", ShaderSources::kSkyVertex, ShaderSources::kSkyFragment, gles)) return false;
  d.sprite.Define("sprite", ShaderSources::kSpriteVertex, ShaderSources::kSpriteFragment, gles);
  d.text.Define("world text", ShaderSources::kWorldTextVertex, ShaderSources::kWorldTextFragment, gles);

  // The sky's grid corners, row by row from the bottom; its indices are the frame's.
  std::vector<Vector2> grid;
  for (int j = 0; j <= Impl::kSkyRows; ++j)
    for (int i = 0; i <= Impl::kSkyCols; ++i)
      grid.emplace_back(-1.f + 2.f * float(i) / Impl::kSkyCols, -1.f + 2.f * float(j) / Impl::kSkyRows);
  glGenVertexArrays(1, &d.skyVao);
  glBindVertexArray(d.skyVao);
  glGenBuffers(1, &d.skyVbo);
  glBindBuffer(GL_ARRAY_BUFFER, d.skyVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(grid.size() * sizeof(Vector2)), grid.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &d.skyIbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.skyIbo);
  d.skyUploaded.clear();
  const MeshData disc = MeshBuilder::GroundDisc();
  d.farGround = d.MakeMesh(disc, false);
  d.farGroundCut = d.MakeMesh(disc, false);
  d.farGroundUploaded = disc.indices;
  d.farGroundIndices = disc.indices;
  d.farGroundXz.clear();
  for (const MeshVertex& v : disc.vertices) d.farGroundXz.emplace_back(v.position.x, v.position.z);
  d.card = d.MakeMesh(MeshBuilder::Card(MeshRenderer::DefaultBottleProfile()), true);

  // The default bottle's radius by height, for the cards.
  const std::vector<Vector2>& profile = MeshRenderer::DefaultBottleProfile();
  d.profileRadius = 0;
  for (const Vector2& p : profile) d.profileRadius = std::max(d.profileRadius, p.x);
  uint8_t radii[64];
  for (int i = 0; i < 64; ++i) {
    float h = (float(i) + 0.5f) / 64.f, r = 0;
    for (size_t k = 0; k + 1 < profile.size(); ++k)
      if (h >= profile[k].y && h <= profile[k + 1].y && profile[k + 1].y > profile[k].y) {
        float t = (h - profile[k].y) / (profile[k + 1].y - profile[k].y);
        r = profile[k].x + (profile[k + 1].x - profile[k].x) * t;
      }
    radii[i] = uint8_t(std::clamp(r / d.profileRadius, 0.f, 1.f) * 255.f);
  }
  glGenTextures(1, &d.profileTexture);
  glBindTexture(GL_TEXTURE_2D, d.profileTexture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 64, 1, 0, GL_RED, GL_UNSIGNED_BYTE, radii);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  const float quad[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
  glGenVertexArrays(1, &d.spriteVao);
  glBindVertexArray(d.spriteVao);
  glGenBuffers(1, &d.spriteQuad);
  glBindBuffer(GL_ARRAY_BUFFER, d.spriteQuad);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

  glGenVertexArrays(1, &d.textVao);
  glBindVertexArray(d.textVao);
  for (GLuint a = 0; a <= 2; ++a) glEnableVertexAttribArray(a);
  glBindVertexArray(0);

  const uint8_t px[4] = {255, 255, 255, 255};
  glGenTextures(1, &d.white);
  glBindTexture(GL_TEXTURE_2D, d.white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  // The colour-blind marks, one layer per pattern, with their smaller levels.
  PatternArt art = TakePatterns();
  const Picture& top = art.layers[0];
  glGenTextures(1, &d.patterns);
  glBindTexture(GL_TEXTURE_2D_ARRAY, d.patterns);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, top.width, top.height, GLsizei(art.layers.size()), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  for (size_t level = 0; level < art.levels[0].size(); ++level)
    glTexImage3D(GL_TEXTURE_2D_ARRAY, GLint(level + 1), GL_RGBA8, art.levels[0][level].width,
                 art.levels[0][level].height, GLsizei(art.layers.size()), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  for (size_t i = 0; i < art.layers.size(); ++i) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, GLint(i), top.width, top.height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    art.layers[i].rgba.data());
    for (size_t level = 0; level < art.levels[i].size(); ++level) {
      const MipChain::Level& l = art.levels[i][level];
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, GLint(level + 1), 0, 0, GLint(i), l.width, l.height, 1, GL_RGBA,
                      GL_UNSIGNED_BYTE, l.pixels.data());
    }
  }
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, GLint(art.levels[0].size()));
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  d.ready = true;
  return true;
}

void WorldPass::Release() {
  Impl& d = *impl_;
  if (!d.ready) return;
  auto freeMesh = [](GpuMesh& g) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ibo);
  };
  for (auto& [k, g] : d.shapes) freeMesh(g);
  for (auto& [k, g] : d.lathes) freeMesh(g);
  d.shapes.clear();
  d.lathes.clear();
  glDeleteBuffers(1, &d.spriteQuad);
  d.instanceStream.Release();
  d.spriteStream.Release();
  d.textStream.Release();
  glDeleteBuffers(1, &d.skyVbo);
  glDeleteBuffers(1, &d.skyIbo);
  freeMesh(d.farGround);
  freeMesh(d.farGroundCut);
  freeMesh(d.card);
  glDeleteTextures(1, &d.profileTexture);
  GLuint vaos[] = {d.skyVao, d.spriteVao, d.textVao};
  glDeleteVertexArrays(3, vaos);
  glDeleteTextures(1, &d.white);
  glDeleteTextures(1, &d.patterns);
  for (auto& m : d.meshes) m.reset();
  d.sky.Release();
  d.sprite.Release();
  d.text.Release();
  d.ready = false;
}

void WorldPass::SetLeaveOutHidden(bool on) { impl_->leaveOutHidden = on; }
void WorldPass::SetKeep(float keep) { impl_->keep = keep; }

void WorldPass::Draw(const Camera& camera, int width, int height, float time, TextureCache& textures,
                     const FontAtlas& font, unsigned fontTexture, Stats& stats) {
  Impl& d = *impl_;
  if (!d.ready) return;
  d.height = height;
  glm::mat4 view = camera.ViewMatrix();
  float aspect = height > 0 ? float(width) / float(height) : 1.f;
  glm::mat4 proj =
      glm::perspective(camera.fieldOfView * Mathf::Deg2Rad, aspect, camera.nearClipPlane, camera.farClipPlane);
  d.viewProj = proj * view;
  d.camPos = camera.transform().position();
  d.camForward = camera.transform().forward();
  d.tanHalf = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  {
    // Frustum planes from the rows of the view-projection matrix (inward normals).
    glm::mat4 t = glm::transpose(d.viewProj);
    Vector4 rows[4] = {t[0], t[1], t[2], t[3]};
    Vector4 ps[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                     rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (int i = 0; i < 6; ++i) d.planes[i] = ps[i] / glm::length(Vector3(ps[i]));
  }

  d.opaque.clear();
  d.glass.clear();
  d.shards.clear();
  d.glows.clear();
  d.textVerts.clear();
  d.lights.clear();
  d.sunFromScene = false;
  d.hasGround = false;
  d.floors.clear();
  d.groundRim = 0;
  d.sunDir = Vector3(-0.35f, 0.8f, -0.5f);
  d.sunColor = Vector3(1.0f, 0.96f, 0.88f);
  for (GameObject* obj : GameObject::AllObjects())
    if (!obj->transform().parent()) d.Collect(*obj, glm::mat4(1.f), textures, font, stats);
  d.AddFarGround(camera, textures);
  // The lights nearest the camera count.
  std::sort(d.lights.begin(), d.lights.end(),
            [](const LightData& a, const LightData& b) { return a.distance < b.distance; });

  const Color& bg = camera.backgroundColor;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);

  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D_ARRAY, d.patterns);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, d.profileTexture);
  glActiveTexture(GL_TEXTURE0);
  d.pulse = 0.9f * (0.85f + 0.15f * std::sin(time * 5.f));

  // A hit's first shards, glows and score text would each build a program and have the GL
  // make its variant for their states: a frame of 10-20 ms at the first hit of the first
  // level. The first frame of a scene with a floor (a level's, behind its mission panel)
  // draws one of each with no size instead.
  if (!d.primed && d.hasGround) {
    d.primed = true;
    Sprite none{};
    d.shards.push_back(none);
    none.extra[0] = 1;  // a glow
    d.glows.push_back(none);
    d.textVerts.insert(d.textVerts.end(), 3, TextVertex{});
  }
  // Every buffer is written once per frame, before any drawing.
  Impl::Sort(d.opaque, false);
  Impl::Sort(d.glass, true);
  d.upload.clear();
  for (const Item& it : d.opaque) d.upload.push_back(it.instance);
  for (const Item& it : d.glass) d.upload.push_back(it.instance);
  d.instanceStream.Upload(d.upload.data(), d.upload.size() * sizeof(Instance));
  const size_t shardCount = d.shards.size();
  d.shards.insert(d.shards.end(), d.glows.begin(), d.glows.end());
  if (!d.shards.empty()) d.spriteStream.Upload(d.shards.data(), d.shards.size() * sizeof(Sprite));
  if (!d.textVerts.empty()) d.textStream.Upload(d.textVerts.data(), d.textVerts.size() * sizeof(TextVertex));

  // The sky, opaque meshes and the far ground over it, then glass from far to near.
  d.DrawSky(camera, aspect, bg, stats);
  d.DrawItems(d.opaque, 0, false, bg, stats);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  d.DrawItems(d.glass, d.opaque.size(), true, bg, stats);

  // Texts in the world.
  if (!d.textVerts.empty()) {
    d.text.Use();
    glUniformMatrix4fv(d.text.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(d.viewProj));
    glUniform1f(d.text.Uniform("uKeep"), d.keep);
    glUniform1i(d.text.Uniform("uTexture"), 0);
    glBindTexture(GL_TEXTURE_2D, fontTexture);
    glBindVertexArray(d.textVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.textStream.current());
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TextVertex),
                          reinterpret_cast<void*>(offsetof(TextVertex, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(TextVertex),
                          reinterpret_cast<void*>(offsetof(TextVertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(TextVertex),
                          reinterpret_cast<void*>(offsetof(TextVertex, color)));
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(d.textVerts.size()));
    ++stats.drawCalls;
  }

  // Shards, then glows added on top.
  d.DrawSprites(0, shardCount, false, camera, stats);
  d.DrawSprites(shardCount, d.glows.size(), true, camera, stats);

  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

}  // namespace gf::render
