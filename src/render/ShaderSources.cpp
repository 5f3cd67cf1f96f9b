/*
 * Holds the GLSL bodies that draw meshes, distant bottle cards, the sky, sprites, world text and
 * the flat screen layer, as pairs of a vertex and a fragment string. The strings have no #version
 * line and use SCREEN_LINEAR without defining it, so both must be put in front before compiling.
 * Defines such as GLASS, PATTERN or ROUNDED pick a variant, and both halves of a pair need the
 * same ones, because they decide which varyings exist. Outside the screen pair, uKeep scales the
 * finished colour but not alpha, so haze and glow darken along with the surface.
 */
#include "render/ShaderSources.h"

namespace gf::render {

// Shared by the lit passes: sun, hemisphere ambient, up to four point or spot lights, fog.
#define GF_LIGHTING                                                          \
  "uniform float uKeep;\n"                                                   \
  "uniform vec3 uCameraPos;\n"                                               \
  "uniform vec3 uSunDir;\n"                                                  \
  "uniform vec3 uSunColor;\n"                                                \
  "uniform vec3 uSkyAmbient;\n"                                              \
  "uniform vec3 uGroundAmbient;\n"                                           \
  "uniform float uFogDensity;\n"                                             \
  "uniform int uLightCount;\n"                                               \
  "uniform vec4 uLightPos[4];\n"                                             \
  "uniform vec4 uLightColor[4];\n"                                           \
  "uniform vec4 uLightDir[4];\n"                                             \
  "vec3 PointLights(vec3 P, vec3 N) {\n"                                     \
  "  vec3 sum = vec3(0.0);\n"                                                \
  "  for (int i = 0; i < 4; ++i) {\n"                                        \
  "    if (i >= uLightCount) break;\n"                                       \
  "    vec3 L = uLightPos[i].xyz - P;\n"                                     \
  "    float d = length(L); L /= max(d, 1e-4);\n"                            \
  "    float att = clamp(1.0 - d / uLightPos[i].w, 0.0, 1.0); att *= att;\n" \
  "    if (uLightColor[i].w > -1.5) {\n"                                     \
  "      float c = dot(-L, uLightDir[i].xyz);\n"                             \
  "      att *= smoothstep(uLightColor[i].w, uLightColor[i].w + 0.05, c);\n" \
  "    }\n"                                                                  \
  "    sum += uLightColor[i].rgb * att * max(dot(N, L) * 0.8 + 0.2, 0.0);\n" \
  "  }\n"                                                                    \
  "  return sum;\n"                                                          \
  "}\n"

const char* const ShaderSources::kMeshVertex =
    "layout(location = 0) in vec3 aPos;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "layout(location = 2) in vec2 aUv;\n"
    "layout(location = 3) in vec4 iModel0;\n"
    "layout(location = 4) in vec4 iModel1;\n"
    "layout(location = 5) in vec4 iModel2;\n"
    "layout(location = 6) in vec4 iModel3;\n"
    "layout(location = 7) in vec4 iColor;\n"
    "layout(location = 8) in vec4 iPatternColor;\n"
    "layout(location = 9) in vec4 iParams;\n"
    "uniform mat4 uViewProj;\n" GF_LIGHTING R"(
// Opaque meshes without marks are coloured as (picture x vMul + vAdd): their colour, light,
// glow and haze are put together here, at the corners, so that a pixel reads two colours
// (software GL pays for every value it carries across a triangle).
#if !defined(GLASS) && !defined(PATTERN)
#define PLAIN
uniform vec3 uFogColor;
uniform float uPulse;
out vec3 vMul;
out vec3 vAdd;
#else
out vec3 vLight;
out float vFog;
flat out vec4 vColor;
flat out vec4 vParams;
#endif
out vec2 vUv;
#ifdef PATTERN
flat out vec4 vPatternColor;
#endif
#if defined(GLASS) && defined(SHINY)
out vec3 vNormal;
out vec3 vView;
#elif defined(GLASS)
out vec2 vShine;  // fresnel, sun highlight
#endif
#ifdef WORLD_UV
out vec2 vGroundUv;
#endif
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPos, 1.0);
  // The inverse transpose of rotation x scale is rotation / scale: divide by scale squared.
  vec3 s2 = vec3(dot(iModel0.xyz, iModel0.xyz), dot(iModel1.xyz, iModel1.xyz), dot(iModel2.xyz, iModel2.xyz));
  vec3 N = normalize(mat3(model) * (aNormal / max(s2, vec3(1e-10))));
  vec3 toEye = uCameraPos - world.xyz;
  // Boards seen from behind are lit on the side that faces the camera.
  if (dot(N, toEye) < 0.0 && iParams.z < 0.5) N = -N;
  float ndl = dot(N, uSunDir);
  float wrap = clamp((ndl + 0.25) * 0.8, 0.0, 1.0);
  vec3 light = mix(uGroundAmbient, uSkyAmbient, N.y * 0.5 + 0.5) + uSunColor * wrap;
  // Always built in: a muzzle flash's light would otherwise switch every mesh in view to
  // another program at the first shot. Without lights the loop ends at once.
  light += PointLights(world.xyz, N);
  float fog = clamp(1.0 - exp(-uFogDensity * length(toEye)), 0.0, 1.0);
#ifdef PLAIN
  vMul = iColor.rgb * light * ((1.0 - fog) * uKeep);
  vAdd = (iColor.rgb * (iParams.x * uPulse * (1.0 - fog)) + uFogColor * fog) * uKeep;
#else
  vLight = light;
  vFog = fog;
  vColor = iColor;
  vParams = iParams;
#endif
#ifdef TILED
  // Flat faces: the two axes across the face, in world units, one repeat every two units.
  vec3 across = aPos * sqrt(s2);
  vec3 an = abs(aNormal);
  vUv = (an.x > 0.5 ? across.zy : an.y > 0.5 ? across.xz : across.xy) * 0.5;
#else
  vUv = aUv;
#endif
#ifdef PATTERN
  vPatternColor = iPatternColor;
#endif
#if defined(GLASS) && defined(SHINY)
  vNormal = N;
  vView = toEye;
#elif defined(GLASS)
  vec3 V = normalize(toEye);
  float nv = 1.0 - abs(dot(N, V));
  float h = max(dot(N, normalize(uSunDir + V)), 0.0);
  float h2 = h * h, h4 = h2 * h2, h8 = h4 * h4, h16 = h8 * h8;
  vShine = vec2(nv * nv * nv, h16 * h16);
#endif
#ifdef WORLD_UV
  vGroundUv = world.xz * 0.25;
#endif
  gl_Position = uViewProj * world;
}
)";

// The mark's green channel darkens the base by up to 22% before its red channel lays the mark's
// colour over it, so red wins where both are set. On glass, solid = 1 removes the fresnel tint,
// cuts the highlight to 30% and forces alpha to 1; bare glass with alpha 0.4 seen edge-on (fresnel
// 1) reaches 0.4 + 0.45 = 0.85. Glow uses vColor, not base, so marks don't tint it, and it is
// added before the haze so that it fades with distance. CUTOUT has an effect only together with
// TEXTURED. uPatterns states its precision because GLSL ES has no default for array samplers.
const char* const ShaderSources::kMeshFragment = R"(
#if !defined(GLASS) && !defined(PATTERN)
#define PLAIN
in vec3 vMul;
in vec3 vAdd;
#else
in vec3 vLight;
in float vFog;
flat in vec4 vColor;
flat in vec4 vParams;   // emission, pattern layer, glass, label (1: marks on a bottle's label)
uniform vec3 uFogColor;
uniform float uPulse;
uniform float uKeep;
#endif
in vec2 vUv;
#ifdef PATTERN
flat in vec4 vPatternColor;
uniform mediump sampler2DArray uPatterns;
#endif
#if defined(GLASS) && defined(SHINY)
in vec3 vNormal;
in vec3 vView;
#elif defined(GLASS)
in vec2 vShine;
#endif
#ifdef WORLD_UV
in vec2 vGroundUv;
#endif
uniform sampler2D uTexture;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
out vec4 oColor;
void main() {
#ifdef TEXTURED
#ifdef WORLD_UV
  vec4 t = texture(uTexture, vGroundUv);
#else
  vec4 t = texture(uTexture, vUv);
#endif
#ifdef CUTOUT
  if (t.a < 0.5) discard;
#endif
#else
  const vec4 t = vec4(1.0);
#endif
#ifdef PLAIN
  oColor = vec4(vMul * t.rgb + vAdd, 1.0);
#else
  vec4 base = vColor * t;
  float solid = 0.0;  // 1 where a label or a mark covers the glass
#ifdef PATTERN
  // Layers 0-4: the label band of a bottle (10 cells around); 5-9: marks all over (uv x 4).
  vec2 puv = vParams.w > 0.5 ? vec2(vUv.x * 10.0, vUv.y) : vUv * 4.0;
  vec4 p = texture(uPatterns, vec3(puv, vParams.y));
  base.rgb = mix(base.rgb, base.rgb * 0.78, p.g);
  base = mix(base, vec4(vPatternColor.rgb, 1.0), p.r);
  solid = max(p.r, p.g);
#endif
  vec3 c = base.rgb * vLight;
  float a = base.a;
#ifdef GLASS
#ifdef SHINY
  vec3 N = normalize(vNormal);
  vec3 V = normalize(vView);
  float nv = 1.0 - abs(dot(N, V));
  float fresnel = nv * nv * nv;
  vec3 H = normalize(uSunDir + V);
  float specular = pow(max(dot(N, H), 0.0), 64.0) * (1.0 - solid * 0.7);
#else
  float fresnel = vShine.x;
  float specular = vShine.y * (1.0 - solid * 0.7);
#endif
  c = c * (0.85 + 0.15 * solid) + uSkyAmbient * fresnel * 0.7 * (1.0 - solid) + uSunColor * specular;
  a = mix(clamp(a + fresnel * 0.45 + specular, 0.0, 1.0), 1.0, solid);
#else
  a = 1.0;
#endif
  c += vColor.rgb * vParams.x * uPulse;
  oColor = vec4(mix(c, uFogColor, vFog) * uKeep, a);
#endif
}
)";

// Distant bottles as cards: one quad per bottle, turned about the bottle's own axis to face
// the camera, drawn as the round glass body of the default bottle outline (uProfile gives
// the radius by height). Same instance data as the meshes; PATTERN as there.
const char* const ShaderSources::kBottleCardVertex =
    "layout(location = 0) in vec3 aPos;\n"
    "layout(location = 3) in vec4 iModel0;\n"
    "layout(location = 4) in vec4 iModel1;\n"
    "layout(location = 5) in vec4 iModel2;\n"
    "layout(location = 6) in vec4 iModel3;\n"
    "layout(location = 7) in vec4 iColor;\n"
    "layout(location = 8) in vec4 iPatternColor;\n"
    "layout(location = 9) in vec4 iParams;\n"
    "uniform mat4 uViewProj;\n"
    "uniform float uRadius;\n" GF_LIGHTING R"(
out vec2 vLocal;   // across -1..1, up 0..1
out float vFog;
flat out vec4 vColor;
flat out vec4 vParams;
flat out vec4 vPatternColor;
flat out vec3 vRight;
flat out vec3 vToward;
flat out float vTurn;  // the bottle's own turn, in turns, at the middle of the card
void main() {
  vec3 centre = iModel3.xyz;
  float height = length(iModel1.xyz);
  vec3 up = iModel1.xyz / max(height, 1e-6);
  vec3 toEye = uCameraPos - centre;
  vec3 toward = toEye - up * dot(toEye, up);
  float tl = length(toward);
  toward = tl > 1e-5 ? toward / tl : vec3(0.0, 0.0, -1.0);
  vec3 right = cross(up, -toward);
  float halfWidth = length(iModel0.xyz) * uRadius;
  vec3 world = centre + right * (aPos.x * 2.0 * halfWidth) + up * (aPos.y * height);
  vLocal = vec2(aPos.x * 2.0, aPos.y + 0.5);
  vFog = clamp(1.0 - exp(-uFogDensity * length(toEye)), 0.0, 1.0);
  vColor = iColor;
  vParams = iParams;
  vPatternColor = iPatternColor;
  vRight = right;
  vToward = toward;
  // Where the camera looks at the bottle, in the bottle's own angle around its axis.
  vec3 lt = vec3(dot(toward, normalize(iModel0.xyz)), 0.0, dot(toward, normalize(iModel2.xyz)));
  vTurn = atan(lt.z, lt.x) / 6.2831853;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

const char* const ShaderSources::kBottleCardFragment = R"(
in vec2 vLocal;
in float vFog;
flat in vec4 vColor;
flat in vec4 vParams;
flat in vec4 vPatternColor;
flat in vec3 vRight;
flat in vec3 vToward;
flat in float vTurn;
uniform sampler2D uProfile;
#ifdef PATTERN
uniform mediump sampler2DArray uPatterns;
#endif
uniform vec3 uFogColor;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uPulse;
uniform float uKeep;
out vec4 oColor;
void main() {
  float x = vLocal.x;
  float pixel = max(fwidth(x), 1e-4);  // before any discard: derivatives need every pixel of the quad
  float r = texture(uProfile, vec2(vLocal.y, 0.5)).r;
  float edge = r - abs(x);
  if (edge <= 0.0) discard;
  float nx = clamp(x / r, -1.0, 1.0);
  float nz = sqrt(1.0 - nx * nx);
  vec3 N = vRight * nx + vToward * nz;
  vec3 light = mix(uGroundAmbient, uSkyAmbient, N.y * 0.5 + 0.5) + uSunColor * clamp((dot(N, uSunDir) + 0.25) * 0.8, 0.0, 1.0);
  vec4 base = vColor;
  float solid = 0.0;
#ifdef PATTERN
  float around = vTurn + asin(nx) / 6.2831853;
  vec4 p = texture(uPatterns, vec3(around * 10.0, vLocal.y, vParams.y));
  base.rgb = mix(base.rgb, base.rgb * 0.78, p.g);
  base = mix(base, vec4(vPatternColor.rgb, 1.0), p.r);
  solid = max(p.r, p.g);
#endif
  float nv = 1.0 - nz;
  float fresnel = nv * nv * nv;
  float h = max(dot(N, normalize(uSunDir + vToward)), 0.0);
  float h2 = h * h, h4 = h2 * h2, h8 = h4 * h4, h16 = h8 * h8;
  float specular = h16 * h16 * (1.0 - solid * 0.7);
  vec3 c = base.rgb * light * (0.85 + 0.15 * solid) + uSkyAmbient * fresnel * 0.7 * (1.0 - solid) + uSunColor * specular;
  float a = mix(clamp(base.a + fresnel * 0.45 + specular, 0.0, 1.0), 1.0, solid);
  c += vColor.rgb * vParams.x * uPulse;
  // A soft silhouette: the last pixel of the edge fades.
  a *= clamp(edge / pixel, 0.0, 1.0);
  oColor = vec4(mix(c, uFogColor, vFog) * uKeep, a);
}
)";

// The sky: a coarse grid over the screen, coloured at its corners (the gradient is smooth,
// so the pixels only blend). Below the horizon it takes the haze colour, which the far
// ground fades into.
const char* const ShaderSources::kSkyVertex = R"(
layout(location = 0) in vec2 aPos;
uniform vec3 uForward;   // camera axes scaled by the half view extents
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uKeep;
SCREEN_LINEAR out vec3 vColor;
void main() {
  vec3 d = normalize(uForward + aPos.x * uRight + aPos.y * uUp);
  float h = clamp(d.y, 0.0, 1.0);
  vec3 c = mix(uHorizon, uZenith, sqrt(h));
  float s = max(dot(d, uSunDir), 0.0);
  float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4;
  c += uSunColor * (s8 * s8 * 0.35 + s4 * 0.08);
  vColor = c * uKeep;
  gl_Position = vec4(aPos, 1.0, 1.0);
}
)";

// All shading is done in kSkyVertex, uKeep included, so this only writes the blended colour.
// Looking straight at the sun adds 0.35 + 0.08 = 0.43 of uSunColor; at s = 0.9 that has fallen to
// about 0.12. The grid must be fine enough for this falloff, since nothing is worked out between
// its corners. The vertices lie at depth 1, the far plane, so a strict less-than depth test
// against a buffer cleared to 1 would reject the sky. SCREEN_LINEAR has to expand to the same
// qualifier in both stages.
const char* const ShaderSources::kSkyFragment = R"(
SCREEN_LINEAR in vec3 vColor;
out vec4 oColor;
void main() {
  oColor = vec4(vColor, 1.0);
}
)";

// Each instance is a quad that faces the camera, built from the camera's right and up axes, which
// must have unit length or the sprite changes size. Corners are expected at -0.5..0.5, so
// iPosSize.w is the full width: size 0.2 puts the corner (0.5, 0.5) at 0.1 right and 0.1 up. Only
// the position is turned by iExtra.y; vCorner stays unturned, which makes the shape cut out in the
// fragment stage turn with its quad. Neither light nor fog is applied, so the instance colour must
// already hold the wanted brightness.
const char* const ShaderSources::kSpriteVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPosSize;   // world position, size
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec4 iExtra;     // shape (0 shard, 1 glow, 2 spark), turn in radians
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
uniform float uKeep;
out vec2 vCorner;
flat out vec4 vColor;
flat out float vShape;
void main() {
  float c = cos(iExtra.y), s = sin(iExtra.y);
  vec2 r = vec2(c * aCorner.x - s * aCorner.y, s * aCorner.x + c * aCorner.y);
  vec3 world = iPosSize.xyz + (uCamRight * r.x + uCamUp * r.y) * iPosSize.w;
  vCorner = aCorner * 2.0;
  vColor = vec4(iColor.rgb * uKeep, iColor.a);
  vShape = iExtra.x;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// The shard's half width runs from 1 at the bottom of the quad to 0 at the top. Its brightness
// peaks on the centre line at 1.25 and falls to 0.75 at the sides: at p = (0.25, 0) edge is 0.5,
// shine 0.5 and the factor 1.0. Shapes 1 and 2 both take the second branch, a disc whose alpha
// falls smoothly to 0 at the rim; at half radius it keeps 0.75 x 0.75 = 0.56. The discard beyond
// the rim is essential, because f is squared: in a corner r2 = 2 gives f = -1 and full alpha
// again.
const char* const ShaderSources::kSpriteFragment = R"(
in vec2 vCorner;
flat in vec4 vColor;
flat in float vShape;
out vec4 oColor;
void main() {
  vec2 p = vCorner;  // -1..1
  if (vShape < 0.5) {
    // A glass shard: a thin triangle with a bright edge.
    float edge = (1.0 - p.y) * 0.5;
    if (p.y < -1.0 || abs(p.x) > edge) discard;
    float shine = 1.0 - abs(p.x) / max(edge, 1e-3);
    oColor = vec4(vColor.rgb * (0.75 + 0.5 * shine), vColor.a);
  } else {
    float r2 = dot(p, p);
    if (r2 > 1.0) discard;
    float f = (1.0 - r2);
    oColor = vec4(vColor.rgb, vColor.a * f * f);
  }
}
)";

// There is no model matrix or per-instance data: aPos must already be in world space, with each
// glyph's quad placed and turned before upload. The colour is interpolated rather than flat, so it
// may vary across a glyph. As with sprites, no light or fog is applied, and text keeps its colour
// at a distance.
const char* const ShaderSources::kWorldTextVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform float uKeep;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = vec4(aColor.rgb * uKeep, aColor.a);
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The texture's red channel is a distance field with the glyph's outline at 0.5. The ramp's width
// follows how fast d changes on screen, which keeps edges about a pixel soft at any size: a change
// of 0.1 per pixel gives w = 0.07 and a ramp from 0.43 to 0.57. The floor of 1e-4 matters where d
// is constant, since smoothstep is undefined for equal edges. Nearly clear pixels are discarded so
// that the empty part of a quad cannot write depth.
const char* const ShaderSources::kWorldTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
  float d = texture(uTexture, vUv).r;
  float w = max(fwidth(d) * 0.7, 1e-4);
  float a = smoothstep(0.5 - w, 0.5 + w, d);
  if (a <= 0.01) discard;
  oColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Screen drawing comes in these programs (defines): plain (colour x picture), FLAT (the
// vertex colour alone: panels, and smooth pictures drawn from a grid of their colours;
// software GL colours such a pixel several times faster than it looks a texture up), TEXT
// (distance-field glyphs; with SHADOW, each with its drop shadow in the same pass) and
// ROUNDED (the corners of rounded pictures and panels and radial fills, worked out per pixel;
// with FLAT too, for panels, without the picture). Panels are cut so that only their corners
// take the rounded program.
const char* const ShaderSources::kScreenVertex = R"(
layout(location = 0) in vec2 aPos;      // pixels, origin bottom-left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;    // text weight, corner radius, half width, half height (pixels)
layout(location = 4) in vec4 aExtra;    // local x, local y (pixels from the rectangle's centre), radial fill
uniform vec2 uScreen;
SCREEN_LINEAR out vec2 vUv;
SCREEN_LINEAR out vec4 vColor;
#if defined(TEXT)
flat out float vWeight;
#ifdef SHADOW
flat out vec3 vShadow;  // its opacity, the shift of its read in the atlas
flat out vec4 vCell;    // the glyph's part of the atlas, which the shifted read stays in
#endif
#elif defined(ROUNDED)
SCREEN_LINEAR out vec2 vLocal;
flat out vec4 vShape;
flat out float vFill;
#endif
void main() {
  vUv = aUv;
  vColor = aColor;
#if defined(TEXT)
  vWeight = aShape.x;
#ifdef SHADOW
  vShadow = aShape.yzw;
  vCell = aExtra;
#endif
#elif defined(ROUNDED)
  vLocal = aExtra.xy;
  vShape = aShape;
  vFill = aExtra.z;
#endif
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// TEXT takes precedence over ROUNDED, and ROUNDED over FLAT. The SHADOW result divides by a
// because source-alpha blending multiplies it back: ink 0.5 and shade 0.4 give a = 0.7, and the
// glyph's colour still lands at 0.5. ROUNDED measures the distance to a rounded box: half size 50
// x 20 with radius 8 gives 0 at (50, 0), so alpha 0.5, and about 0.49 at (48, 18), nearly clear. A
// fill of 0.25 keeps the top right quarter; shapes without a radial fill need vFill = 1, where the
// 1e-4 slack absorbs rounding.
const char* const ShaderSources::kScreenFragment = R"(
SCREEN_LINEAR in vec2 vUv;
SCREEN_LINEAR in vec4 vColor;
#if defined(TEXT)
flat in float vWeight;
#ifdef SHADOW
flat in vec3 vShadow;
flat in vec4 vCell;
#endif
#elif defined(ROUNDED)
SCREEN_LINEAR in vec2 vLocal;
flat in vec4 vShape;
flat in float vFill;
#endif
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
#if defined(TEXT)
#ifdef SHADOW
  // The quad reaches past the glyph's part of the atlas by the shadow's shift: reads stay in it.
  float d = texture(uTexture, clamp(vUv, vCell.xy, vCell.zw)).r + vWeight;
#else
  float d = texture(uTexture, vUv).r + vWeight;
#endif
  float w = max(fwidth(d) * 0.7, 1e-4);
  float ink = vColor.a * smoothstep(0.5 - w, 0.5 + w, d);
#ifdef SHADOW
  // The black shadow under the glyph, as if blended first.
  float s = texture(uTexture, clamp(vUv - vShadow.yz, vCell.xy, vCell.zw)).r + vWeight;
  float ws = max(fwidth(s) * 0.7, 1e-4);
  float shade = vShadow.x * smoothstep(0.5 - ws, 0.5 + ws, s);
  float a = ink + shade * (1.0 - ink);
  oColor = vec4(vColor.rgb * (ink / max(a, 1e-5)), a);
#else
  oColor = vec4(vColor.rgb, ink);
#endif
#elif defined(ROUNDED)
#ifdef FLAT
  vec4 c = vColor;
#else
  vec4 c = vColor * texture(uTexture, vUv);
#endif
  float r = vShape.y;
  vec2 q = abs(vLocal) - (vShape.zw - r);
  float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
  c.a *= clamp(0.5 - dist, 0.0, 1.0);
  // Radial fill, clockwise from the top.
  float a = atan(vLocal.x, vLocal.y);
  if (a < 0.0) a += 6.2831853;
  if (a > vFill * 6.2831853 + 1e-4) c.a = 0.0;
  oColor = c;
#elif defined(FLAT)
  oColor = vColor;
#else
  oColor = vColor * texture(uTexture, vUv);
#endif
}
)";

#undef GF_LIGHTING

}  // namespace gf::render
