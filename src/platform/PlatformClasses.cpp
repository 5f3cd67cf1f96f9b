/*
 * Keeps a process-wide table of callables keyed by class and method name, so that a static method
 * can be called by strings and answers with a string.
 */
#include "platform/PlatformClasses.h"

#include <map>
#include <utility>

#include "platform/Log.h"

namespace {

std::map<std::pair<std::string, std::string>, PlatformClasses::Method>& Methods() {
  // Built on first use, so registration from another file's static initialiser finds a constructed
  // map.
  static std::map<std::pair<std::string, std::string>, PlatformClasses::Method> methods;
  return methods;
}

}  // namespace

void PlatformClasses::Register(const std::string& className, const std::string& methodName, Method method) {
  // A second registration under the same pair replaces the first.
  Methods()[{className, methodName}] = std::move(method);
}

std::string PlatformClasses::CallStatic(const std::string& className, const std::string& methodName,
                                        const std::vector<std::string>& args) {
  auto it = Methods().find({className, methodName});
  // An empty callable counts as missing here, although Has reports true for it.
  if (it == Methods().end() || !it->second) {
    LogWarning("PlatformClasses: no static method " + className + "." + methodName + "; call ignored");
    return "";
  }
  Method method = it->second;  // a copy: the method may register or clear methods
  return method(args);
}

bool PlatformClasses::Has(const std::string& className, const std::string& methodName) {
  return Methods().count({className, methodName}) > 0;
}

void PlatformClasses::Clear(const std::string& className) {
  if (className.empty()) {
    Methods().clear();
    return;
  }
  std::erase_if(Methods(), [&](const auto& entry) { return entry.first.first == className; });
}
