/*
 * Owns the program's single painter; installing another destroys the previous one, ending pointers
 * obtained from Get.
 */
#include "platform/visual/PaintedArt.h"

namespace {
std::unique_ptr<PaintedArt>& Installed() {
  static std::unique_ptr<PaintedArt> painter;  // for the whole program
  return painter;
}
}  // namespace

const PaintedArt* PaintedArt::Get() { return Installed().get(); }

void PaintedArt::Install(std::unique_ptr<PaintedArt> painter) { Installed() = std::move(painter); }
