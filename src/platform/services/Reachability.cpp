/*
 * Picks a reachability value from the first source that has one: the override, a setting that
 * parses, or a scan of the machine's interfaces. Parse serves both the setting and SetFromText, so
 * the two accept the same three words. The override and the cached scan are plain statics without
 * a lock, so calls belong on one thread.
 */
#include "platform/services/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>

#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"

namespace {

std::optional<NetworkReachability>& Override() {
  static std::optional<NetworkReachability> value;
  return value;
}

// Mobile-data interfaces as Linux and Android name them.
bool IsCarrierInterface(std::string_view name) {
  // A name shorter than the prefix simply fails to match, as substr stops at its end; "rmnet0"
  // gives "rmnet" and matches.
  for (std::string_view prefix : {"rmnet", "wwan", "ccmni", "pdp", "ppp"})
    if (name.substr(0, prefix.size()) == prefix) return true;
  return false;
}

}  // namespace

NetworkReachability Reachability::Get() {
  if (Override()) return *Override();
  const std::string setting = BuildSettings::GetString("network");
  // A setting that Parse does not know falls through to the machine.
  if (auto fixed = Parse(setting)) return *fixed;
  // Asking the machine costs a system call; once every two seconds is plenty.
  using Clock = std::chrono::steady_clock;
  static Clock::time_point checked;
  static NetworkReachability last = NetworkReachability::NotReachable;
  // Forces the first scan: a default time_point may lie less than two seconds before now, soon
  // after the clock started.
  static bool known = false;
  auto now = Clock::now();
  if (!known || now - checked > std::chrono::seconds(2)) {
    last = Detect();
    checked = now;
    known = true;
  }
  return last;
}

void Reachability::Set(std::optional<NetworkReachability> value) { Override() = value; }

bool Reachability::overridden() { return Override().has_value(); }

std::optional<NetworkReachability> Reachability::Parse(std::string_view text) {
  if (text == "none") return NetworkReachability::NotReachable;
  if (text == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (text == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
  return std::nullopt;
}

bool Reachability::SetFromText(std::string_view text) {
  if (text == "auto") {
    Set(std::nullopt);
    return true;
  }
  auto value = Parse(text);
  if (!value) {
    LogWarning("Reachability: expected auto, none, carrier or lan, got \"" + std::string(text) + "\"; unchanged");
    return false;
  }
  Set(value);
  return true;
}

std::string Reachability::ToText(NetworkReachability value) {
  switch (value) {
    case NetworkReachability::NotReachable:
      return "none";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "carrier";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "lan";
  }
  return "none";
}

NetworkReachability Reachability::Detect() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool lan = false, carrier = false;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // The list has an entry per address, and the address may be null; families other than IPv4 and
    // IPv6 do not count.
    if (!a->ifa_addr || (a->ifa_addr->sa_family != AF_INET && a->ifa_addr->sa_family != AF_INET6)) continue;
    unsigned flags = a->ifa_flags;
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
    (IsCarrierInterface(a->ifa_name ? a->ifa_name : "") ? carrier : lan) = true;
  }
  freeifaddrs(list);
  // A local network wins when both kinds are up: "wlan0" with "rmnet0" gives lan.
  if (lan) return NetworkReachability::ReachableViaLocalAreaNetwork;
  if (carrier) return NetworkReachability::ReachableViaCarrierDataNetwork;
  return NetworkReachability::NotReachable;
}
