#pragma once
// Static calls into named platform classes, by class and method name with text arguments
// (the web-view plugin is reached this way). Implementations register their methods.
#include <functional>
#include <string>
#include <vector>

class PlatformClasses {
 public:
  using Method = std::function<std::string(const std::vector<std::string>& args)>;

  // Adds or replaces the method `methodName` of `className`.
  static void Register(const std::string& className, const std::string& methodName, Method method);
  // Calls a registered method; an unknown class or method is logged and gives "".
  static std::string CallStatic(const std::string& className, const std::string& methodName,
                                const std::vector<std::string>& args = {});
  static bool Has(const std::string& className, const std::string& methodName);
  // Removes every method of `className`; with an empty name, every method of every class.
  static void Clear(const std::string& className = "");

  // A platform class answering the game: the message goes to the active object of that
  // name, to its behaviours' method registered under `method`, with one text argument.
  // Messages wait for the start of the next frame and arrive on the main thread, in order.
  static void SendMessageToObject(const std::string& objectName, const std::string& method,
                                  const std::string& argument);
  struct Message {
    std::string object, method, argument;
  };
  // Hands over the waiting messages, oldest first (the engine delivers them once per frame).
  static std::vector<Message> TakeMessages();
};
