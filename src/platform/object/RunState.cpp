/*
 * Keeps the resets in a function-local static, so a registration from any file's static
 * constructors finds the list ready.
 */
#include "platform/object/RunState.h"

#include <vector>

namespace {
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;  // filled while statics are constructed
  return resets;
}
}  // namespace

RunState::Reset::Reset(void (*reset)()) { Resets().push_back(reset); }

void RunState::ResetAll() {
  for (auto* reset : Resets()) reset();
}
