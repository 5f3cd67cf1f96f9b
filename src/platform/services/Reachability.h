#pragma once
// Whether the network can be reached, and how. An override (the driver's "net" command,
// a test) wins over the "network" setting, which wins over what the machine reports.
#include <optional>
#include <string>
#include <string_view>

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
 public:
  static NetworkReachability Get();
  // Sets or (with nullopt) clears the override.
  static void Set(std::optional<NetworkReachability> value);
  // True while an override is set.
  static bool overridden();
  // "none", "carrier" or "lan"; anything else gives nullopt.
  static std::optional<NetworkReachability> Parse(std::string_view text);
  // Sets the override from "none", "carrier" or "lan", clears it with "auto"; other
  // texts are logged and change nothing. Returns false for those.
  static bool SetFromText(std::string_view text);
  static std::string ToText(NetworkReachability value);
  // What the machine reports: a non-loopback interface that is up and has an address
  // means a local network (or carrier data when only mobile-data interfaces are up).
  static NetworkReachability Detect();
};
