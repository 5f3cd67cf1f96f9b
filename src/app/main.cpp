#include <cstdio>

int main() {
  std::puts("glimmerfold: the game is being built");
  return 0;
}
