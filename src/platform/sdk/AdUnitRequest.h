#pragma once
// What an AdUnitNetwork load asks for. The game sends the default request: no targeting.
#include <string>
#include <vector>

struct AdUnitRequest {
  std::vector<std::string> keywords;  // targeting words; empty: none
  bool childDirected = false;
};
