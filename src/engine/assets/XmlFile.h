#pragma once

#include <pugixml.hpp>
#include <vector>

#include "engine/assets/Assets.h"

namespace qingya {

/// A parsed XML asset that can say on which line something is wrong.
class XmlFile {
 public:
  /// Throws `AssetError` when the text is not well-formed.
  explicit XmlFile(AssetFile file);

  const AssetFile& File() const { return file; }
  pugi::xml_node Root() const { return document.document_element(); }
  [[noreturn]] void Fail(pugi::xml_node element, const std::string& problem) const;
  /// Logs a problem as `Fail` words it, for one that the file can do without.
  void Report(pugi::xml_node element, const std::string& problem) const;

 private:
  AssetFile file;
  pugi::xml_document document;
};

/// The numbers of an attribute such as "12, -3.5"; nothing when a piece is not a number.
std::optional<std::vector<float>> ParseNumbers(std::string_view text);

}  // namespace qingya
