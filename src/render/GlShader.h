#pragma once
// A linked GL program built from one vertex and one fragment body; the #version line and
// precision statements are put in front for GL ES 3.0 or desktop GL 3.3 core. Needs a
// current context; handles are plain GL names.
#include <string>

namespace gf::render {

class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  // Compiles and links; on failure logs the compiler's message (with `name`) and returns false.
  // `defines` goes right after the prelude ("#define GLASS\n"...).
  bool Build(const std::string& name, const char* vertexBody, const char* fragmentBody, bool gles,
             const std::string& defines = {});
  void Use() const;
  // Location of a uniform (-1 when the program does not use it).
  int Uniform(const char* name) const;
  unsigned id() const { return program_; }
  void Release();

  // The lines put before every shader body.
  static std::string Prelude(bool gles);

 private:
  unsigned program_ = 0;
};

}  // namespace gf::render
