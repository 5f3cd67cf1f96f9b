#pragma once
// A parsed XML text: the remote configuration documents are read through this.
#include <string>
#include <string_view>

#include "platform/services/XmlElement.h"

class XmlDocument {
 public:
  std::string error;  // why the last Parse failed (the reader's message and byte offset)

  // Parses `text`, replacing what was parsed before. On failure the document is empty and
  // `error` says what was wrong and where.
  bool Parse(std::string_view text);
  // The first top-level element with that name (the root, as documents have one).
  XmlElement Child(std::string_view name) const;
  // The root element; empty before a successful Parse.
  XmlElement root() const;

 private:
  std::shared_ptr<const void> document_;
};
