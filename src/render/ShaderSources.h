#pragma once
// The bodies of the renderer's shaders (GlShader puts the #version line in front).
namespace gf::render {

struct ShaderSources {
  // Lit meshes, one instance per object: model matrix, colour, pattern colour and looks;
  // built in variants by defines (see Variant in WorldPass.cpp).
  static const char* const kMeshVertex;
  static const char* const kMeshFragment;
  // Distant bottles of the default outline, as cards facing the camera.
  static const char* const kBottleCardVertex;
  static const char* const kBottleCardFragment;
  // The sky, drawn where nothing else was.
  static const char* const kSkyVertex;
  static const char* const kSkyFragment;
  // Camera-facing sprites: shards, sparks and glows.
  static const char* const kSpriteVertex;
  static const char* const kSpriteFragment;
  // Texts placed in the world.
  static const char* const kWorldTextVertex;
  static const char* const kWorldTextFragment;
  // Screen drawing: panels, pictures and texts in pixels.
  static const char* const kScreenVertex;
  static const char* const kScreenFragment;
};

}  // namespace gf::render
