/*
 * Joins a vertex and a fragment body to a common prelude, links them into one GL program and hands
 * out its handle and uniform locations. Build links at once, while Define stores the sources until
 * the first Use, Uniform or id reaches BuildPending. Both begin with Release, so an object can be
 * given new sources, and both routes end in Link, where 0 stands for a failure already logged. The
 * link count and the first-use log are shared by the whole process.
 */
#include "render/GlShader.h"

#include <epoxy/gl.h>

#include <atomic>

#include "platform/base/Log.h"

namespace gf::render {
namespace {

// Returns 0 after logging the driver's message, cut to 2047 characters; the failed shader is
// already deleted then, so the caller has nothing to free.
GLuint Compile(GLenum kind, const std::string& source, const std::string& name) {
  GLuint s = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    LogError("Shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + " does not compile: " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

std::atomic<int> linked{0};
std::atomic<std::FILE*> firstUseLog{nullptr};

}  // namespace

GlShader::~GlShader() { Release(); }

void GlShader::Release() {
  if (program_) glDeleteProgram(program_);
  program_ = 0;
  // A program defined but not yet used is dropped here too: a later Use will not build it.
  pending_ = false;
  used_ = false;
  // Locations belong to one linked program and would be wrong for the next one.
  locations_.clear();
}

int GlShader::linkedCount() { return linked.load(); }

void GlShader::SetFirstUseLog(std::FILE* log) { firstUseLog = log; }

void GlShader::Define(const std::string& name, const char* vertexBody, const char* fragmentBody, bool gles,
                      const std::string& defines) {
  Release();
  source_ = {name, vertexBody, fragmentBody, gles, defines};
  name_ = name;
  defines_ = defines;
  pending_ = true;
}

void GlShader::BuildPending() const {
  if (!pending_) return;
  // Cleared before linking, so a program that fails is tried and logged once, not again at each
  // Use.
  pending_ = false;
  program_ = Link(source_.name, source_.vertexBody, source_.fragmentBody, source_.gles, source_.defines);
  if (!program_) LogError("Shader " + source_.name + " is left out: what it draws is not drawn");
}

std::string GlShader::Prelude(bool gles) {
  // SCREEN_LINEAR qualifies the values of drawing flat on the screen (w = 1 everywhere):
  // interpolated without perspective they are the same, and software GL spares a division
  // at every pixel. GL ES has the qualifier by extension only.
  return gles ? "#version 300 es\n"
                "#ifdef GL_NV_shader_noperspective_interpolation\n"
                "#extension GL_NV_shader_noperspective_interpolation : enable\n"
                "#define SCREEN_LINEAR noperspective\n"
                "#else\n"
                "#define SCREEN_LINEAR\n"
                "#endif\n"
                "precision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n"
              : "#version 330 core\n#define SCREEN_LINEAR noperspective\n";
}

bool GlShader::Build(const std::string& name, const char* vertexBody, const char* fragmentBody, bool gles,
                     const std::string& defines) {
  Release();
  name_ = name;
  defines_ = defines;
  program_ = Link(name, vertexBody, fragmentBody, gles, defines);
  return program_ != 0;
}

unsigned GlShader::Link(const std::string& name, const char* vertexBody, const char* fragmentBody, bool gles,
                        const std::string& defines) {
  GLuint vs = Compile(GL_VERTEX_SHADER, Prelude(gles) + defines + vertexBody, name);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, Prelude(gles) + defines + fragmentBody, name);
  // Both stages have been compiled by now even if the first failed, so one run logs the errors of
  // both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // The shaders are still attached, so GL only marks them for deletion; they go away with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    LogError("Shader " + name + " does not link: " + log);
    glDeleteProgram(p);
    return 0;
  }
  ++linked;
  return p;
}

void GlShader::Use() const {
  BuildPending();
  if (std::FILE* log = firstUseLog.load(); log && !used_) {
    // Set only when there is a log, so a program used before SetFirstUseLog still gets its line at
    // its next Use.
    used_ = true;
    std::string defines;
    for (char c : defines_) defines += c == '\n' ? ' ' : c;
    std::fprintf(log, "program %s [%s]\n", name_.c_str(), defines.c_str());
    std::fflush(log);
  }
  glUseProgram(program_);
}

int GlShader::Uniform(const char* name) const {
  BuildPending();
  if (!program_) return -1;
  for (const auto& [known, location] : locations_)
    if (known == name) return location;
  // A -1 is kept like any other answer, so a name the program lacks is also looked up just once.
  const int location = glGetUniformLocation(program_, name);
  locations_.emplace_back(name, location);
  return location;
}

unsigned GlShader::id() const {
  BuildPending();
  return program_;
}

}  // namespace gf::render
