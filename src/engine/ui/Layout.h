#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace qingya {

class XmlFile;

/// A tree of nodes and components described in XML; see docs/layouts.md.
class Layout {
 public:
  static constexpr AssetKind kKind = AssetKind::Layout;

  /// Builds the layout `key` as the last child of `parent`, named after the key. A layout that is missing or
  /// faulty is logged and gives null.
  static Node* Instantiate(std::string_view key, Node& parent);

  explicit Layout(AssetFile file);
  ~Layout();

  const XmlFile& Xml() const { return *xml; }

 private:
  std::unique_ptr<const XmlFile> xml;
};

}  // namespace qingya
