/*
 * Parses the command line and hands the options to the game; a bad command line prints the error
 * and usage and exits with 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"

using namespace glimmerfold;

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = AppOptions::Parse(args, error);
  if (!options) {
    std::fprintf(stderr, "glimmerfold: %s\n%s", error.c_str(), AppOptions::Usage());
    return 2;
  }
  GameApp app(std::move(*options));
  return app.Run();
}
