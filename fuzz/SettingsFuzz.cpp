// Fuzzes the settings reader (data/settings.ini and --set): bad lines are logged and
// ignored, every setting keeps a value of its type.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (gf::log::SetStderr(false), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  BuildSettings::LoadText(text, "settings.ini");
  // The first line once more as a command-line override.
  BuildSettings::Override(std::string(text.substr(0, text.find('\n'))));
  for (auto& d : BuildSettings::Definitions()) {
    BuildSettings::GetString(d.key);
    BuildSettings::GetInt(d.key);
    BuildSettings::GetFloat(d.key);
    BuildSettings::GetBool(d.key);
  }
  BuildSettings::Reset();
  return 0;
}
