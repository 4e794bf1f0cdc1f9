/*
 * Parses an asset's text with pugixml and turns the byte offsets that pugixml keeps into line
 * numbers, so that a problem, thrown or logged, names its file and line.
 */
#include "engine/assets/XmlFile.h"

#include <charconv>
#include <cmath>

namespace qingya {

XmlFile::XmlFile(AssetFile source) : file(std::move(source)) {
  const pugi::xml_parse_result result = document.load_buffer(file.content.data(), file.content.size());
  if (!result) throw AssetError(file.path, file.LineAt(result.offset), result.description());
}

void XmlFile::Fail(pugi::xml_node element, const std::string& problem) const {
  throw AssetError(file.path, file.LineAt(element.offset_debug()), problem);
}

void XmlFile::Report(pugi::xml_node element, const std::string& problem) const {
  Log::Error("{}", AssetError(file.path, file.LineAt(element.offset_debug()), problem).what());
}

// Empty text gives an empty list, and separators may repeat or trail but not lead.
std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  const char* const end = text.data() + text.size();
  for (const char* next = text.data(); next != end;) {
    const auto [after, error] = std::from_chars(next, end, numbers.emplace_back());
    if (error != std::errc() || !std::isfinite(numbers.back())) return std::nullopt;
    for (next = after; next != end && (*next == ',' || *next == ' ');) ++next;
    // A number must be followed by a separator or the end: "12px" stops at the "p" and is refused.
    if (next == after && next != end) return std::nullopt;
  }
  return numbers;
}

}  // namespace qingya
