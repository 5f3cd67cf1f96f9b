#pragma once
// A linked GL program built from one vertex and one fragment body; the #version line and
// precision statements are put in front for GL ES 3.0 or desktop GL 3.3 core. A program can
// be defined now and built the first time it is used: a software GL spends milliseconds on
// every program it links, so the first frame builds only what it draws. Needs a current
// context; handles are plain GL names.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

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
  // Keeps the sources for a build at the first Use, Uniform or id (bodies: the game's static
  // sources, which outlive the shader). A program that does not build is logged once and
  // stays 0: drawing with it draws nothing.
  void Define(const std::string& name, const char* vertexBody, const char* fragmentBody, bool gles,
              const std::string& defines = {});
  // Whether the program is built (a defined one waits for its first use).
  bool built() const { return program_ != 0; }
  void Use() const;
  // Location of a uniform (-1 when the program does not use it). Asked by name every frame,
  // so each name's location is kept: the driver's own lookup compares strings.
  int Uniform(const char* name) const;
  unsigned id() const;
  void Release();

  // The lines put before every shader body.
  static std::string Prelude(bool gles);

  // Programs linked by this process so far (counted at each successful link).
  static int linkedCount();
  // When set, the first time each program is used a line goes to `log`: its name and its
  // defines. A profile of software GL sees one shader function per program and set of
  // states, made in the order programs first draw; this names them (bench/gl_profile.sh).
  // Null: no lines.
  static void SetFirstUseLog(std::FILE* log);

 private:
  // A defined program not built yet: building it is what its first use does, hence mutable.
  struct Pending {
    std::string name;
    const char* vertexBody = nullptr;
    const char* fragmentBody = nullptr;
    bool gles = true;
    std::string defines;
  };
  void BuildPending() const;
  // Compiles and links; 0 (logged) when that fails.
  static unsigned Link(const std::string& name, const char* vertexBody, const char* fragmentBody, bool gles,
                       const std::string& defines);

  mutable unsigned program_ = 0;
  mutable bool pending_ = false;
  mutable Pending source_;
  std::string name_, defines_;  // as built or defined, for the first-use log
  mutable bool used_ = false;
  // Locations asked for so far, by name.
  mutable std::vector<std::pair<std::string, int>> locations_;
};

}  // namespace gf::render
