/*
 * Wraps pugixml so that its types stay out of the headers. Parse builds a shared document, and the
 * lookups return XmlElement handles that pair a raw node pointer with a share of that document,
 * which keeps the node valid.
 */
#include "platform/services/XmlDocument.h"

#include <pugixml.hpp>

namespace {

// Rebuilds the library's handle from the stored pointer; the cast drops const because pugixml
// takes a mutable node.
pugi::xml_node Node(const void* node) {
  return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(node)));
}

}  // namespace

bool XmlDocument::Parse(std::string_view text) {
  // Drops only this object's share: elements handed out earlier keep the old contents alive.
  document_.reset();
  error.clear();
  auto doc = std::make_shared<pugi::xml_document>();
  pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size(), pugi::parse_default);
  if (!result) {
    error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    return false;
  }
  // The pointer becomes a shared_ptr to const void but still destroys the object as an
  // xml_document.
  document_ = std::move(doc);
  return true;
}

XmlElement XmlDocument::Child(std::string_view name) const {
  if (!document_) return {};
  auto& doc = *static_cast<const pugi::xml_document*>(document_.get());
  // Names are compared as views, so `name` need not end in a null character.
  for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element && name == n.name()) return XmlElement(document_, n.internal_object());
  return {};
}

XmlElement XmlDocument::root() const {
  if (!document_) return {};
  auto& doc = *static_cast<const pugi::xml_document*>(document_.get());
  pugi::xml_node n = doc.document_element();
  return n ? XmlElement(document_, n.internal_object()) : XmlElement();
}

std::string XmlElement::name() const { return node_ ? Node(node_).name() : ""; }

XmlElement XmlElement::Child(std::string_view name) const {
  if (!node_) return {};
  for (pugi::xml_node n = Node(node_).first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element && name == n.name()) return XmlElement(document_, n.internal_object());
  return {};
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
  std::vector<XmlElement> out;
  if (!node_) return out;
  for (pugi::xml_node n = Node(node_).first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element && (name.empty() || name == n.name()))
      out.push_back(XmlElement(document_, n.internal_object()));
  return out;
}

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  for (pugi::xml_attribute a = Node(node_).first_attribute(); a; a = a.next_attribute())
    if (name == a.name()) return std::string(a.value());
  return std::nullopt;
}

std::string XmlElement::AttributeOr(std::string_view name, const std::string& def) const {
  // An attribute that is present but empty gives "", not `def`.
  return Attribute(name).value_or(def);
}

std::string XmlElement::Text() const { return node_ ? Node(node_).text().get() : ""; }
