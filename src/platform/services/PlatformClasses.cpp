/*
 * Keeps a table from class and method name to a callable, and a queue of messages going the other
 * way. CallStatic looks a method up and runs it on the caller's thread, returning its text.
 * SendMessageToObject only queues; a message waits until TakeMessages hands the whole queue to its
 * caller.
 */
#include "platform/services/PlatformClasses.h"

#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "platform/base/Log.h"

namespace {

std::map<std::pair<std::string, std::string>, PlatformClasses::Method>& Methods() {
  // Built on first use, so static initializers in other files can already register methods.
  static std::map<std::pair<std::string, std::string>, PlatformClasses::Method> methods;
  return methods;
}

}  // namespace

void PlatformClasses::Register(const std::string& className, const std::string& methodName, Method method) {
  Methods()[{className, methodName}] = std::move(method);
}

std::string PlatformClasses::CallStatic(const std::string& className, const std::string& methodName,
                                        const std::vector<std::string>& args) {
  auto it = Methods().find({className, methodName});
  // An empty Method counts as missing, since calling it would throw std::bad_function_call.
  if (it == Methods().end() || !it->second) {
    LogWarning("PlatformClasses: no static method " + className + "." + methodName + "; call ignored");
    return "";
  }
  Method method = it->second;  // a copy: the method may register or clear methods
  return method(args);
}

// Checks the key alone, so a name registered with an empty Method still counts.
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

namespace {
struct PendingMessage {
  std::string object, method, argument;
};
// Platform code may answer from its own threads; the queue is the only shared state.
std::mutex gMessagesMutex;
std::deque<PendingMessage> gMessages;
}  // namespace

void PlatformClasses::SendMessageToObject(const std::string& objectName, const std::string& method,
                                          const std::string& argument) {
  std::lock_guard lock(gMessagesMutex);
  gMessages.push_back({objectName, method, argument});
}

std::vector<PlatformClasses::Message> PlatformClasses::TakeMessages() {
  std::deque<PendingMessage> batch;
  {
    std::lock_guard lock(gMessagesMutex);
    // The swap keeps the lock short: senders don't wait while the result is built, and whatever
    // they add meanwhile goes into the next batch.
    batch.swap(gMessages);
  }
  std::vector<Message> out;
  out.reserve(batch.size());
  for (auto& m : batch) out.push_back({std::move(m.object), std::move(m.method), std::move(m.argument)});
  return out;
}
