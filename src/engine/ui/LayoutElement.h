#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/XmlFile.h"

namespace qingya {

class Node;

/// One node of a layout while it is being built, with includes, parameters and styles resolved.
struct LayoutElement {
  struct Source {
    const XmlFile* file = nullptr;
    pugi::xml_node xml;

    [[noreturn]] void Fail(const std::string& problem) const { file->Fail(xml, problem); }
    void Report(const std::string& problem) const { file->Report(xml, problem); }
  };

  struct Attribute {
    std::string value;
    Source source;
    /// An attribute that no one reads is a mistake in the layout.
    bool isRead = false;
  };

  using Attributes = std::map<std::string, Attribute, std::less<>>;

  Source source;
  std::string className;
  Attributes attributes;
  /// How many includes lie between the layout that was asked for and the file that placed this element.
  int includeDepth = 0;
  std::vector<LayoutElement> children;
  Node* node = nullptr;
};

}  // namespace qingya
