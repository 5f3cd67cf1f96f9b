#pragma once
// What the game tells tools about itself (the automation driver's "state" and a debug
// overlay): hooks the game's controllers fill in when they exist.
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Inspector {
  // The visible menu page's name, or nothing when no page is shown.
  static inline std::function<std::optional<std::string>()> currentPage;
  // Names of the pop-ups that are open now.
  static inline std::function<std::vector<std::string>()> openPopups;
};
