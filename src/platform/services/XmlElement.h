#pragma once
// One element of an XmlDocument, as a small value handle. An empty handle (element not
// found) answers every question with "nothing", so lookups can be chained:
//   doc.Child("GameData").Child("AdSettings").Attribute("delay")
// A handle keeps its document's contents alive.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class XmlElement {
 public:
  XmlElement() = default;

  // False for the empty handle.
  explicit operator bool() const { return node_ != nullptr; }
  std::string name() const;
  // The first child element with that name; empty when there is none.
  XmlElement Child(std::string_view name) const;
  // Every child element with that name (every child element for an empty name), in order.
  std::vector<XmlElement> Children(std::string_view name = {}) const;
  // The attribute's value; nullopt when the element has no such attribute.
  std::optional<std::string> Attribute(std::string_view name) const;
  // The attribute's value, or `def` when it is missing.
  std::string AttributeOr(std::string_view name, const std::string& def = "") const;
  // The text inside the element (its first text or CDATA part); empty when there is none.
  std::string Text() const;

 private:
  friend class XmlDocument;
  XmlElement(std::shared_ptr<const void> document, const void* node) : document_(std::move(document)), node_(node) {}
  std::shared_ptr<const void> document_;  // the parsed document that holds the node
  const void* node_ = nullptr;            // the library's node record
};
