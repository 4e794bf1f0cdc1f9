/*
 * Reads typed values from the attributes of one LayoutElement and finds nodes by name beneath it.
 * The readers for numbers, colors and words all go through the string Read, which marks the
 * attribute as used; the layout later rejects those left unmarked. An absent attribute gives false
 * and leaves the caller's value alone, so defaults are set beforehand. One that is present but
 * malformed fails the whole layout.
 */
#include "engine/ui/LayoutReader.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/ui/LayoutElement.h"

namespace qingya {
namespace {

// Collects in document order, a match before the matches beneath it, and leaves out `parent`
// itself. Each element below must already have its node.
void CollectNamed(const LayoutElement& parent, std::string_view name,
                  std::vector<const LayoutElement*>& found) {
  for (const LayoutElement& child : parent.children) {
    if (child.node->name == name) found.push_back(&child);
    CollectNamed(child, name, found);
  }
}

}  // namespace

bool LayoutReader::Read(std::string_view attribute, std::string& value) {
  const auto found = element.attributes.find(attribute);
  if (found == element.attributes.end()) return false;
  found->second.isRead = true;
  value = found->second.value;
  return true;
}

bool LayoutReader::Read(std::string_view attribute, bool& value) {
  return Choose(attribute, value, {{"true", true}, {"false", false}});
}

bool LayoutReader::Read(std::string_view attribute, int& value) {
  float number = 0;
  if (!Read(attribute, number)) return false;
  // Whole numbers only: "2.5" fails. The bound keeps the cast within the range of an int.
  if (number != std::trunc(number) || std::abs(number) > 1e9f) FailValue(attribute, fmt::to_string(number));
  value = static_cast<int>(number);
  return true;
}

bool LayoutReader::Read(std::string_view attribute, float& value) {
  // Any other count fails inside Numbers, so an empty result can only mean that the attribute is
  // absent.
  const std::vector<float> numbers = Numbers(attribute, {1});
  if (!numbers.empty()) value = numbers.front();
  return !numbers.empty();
}

bool LayoutReader::Read(std::string_view attribute, Color& value) {
  std::string text;
  if (!Read(attribute, text)) return false;
  const auto color = Color::Parse(text);
  if (!color) FailValue(attribute, text);
  value = *color;
  return true;
}

bool LayoutReader::Read(std::string_view attribute, Vec2& value) {
  const std::vector<float> numbers = Numbers(attribute, {1, 2});
  // A single number serves both axes: "5" gives (5, 5) and "5 8" gives (5, 8).
  if (!numbers.empty()) value = {numbers.front(), numbers.back()};
  return !numbers.empty();
}

bool LayoutReader::Read(std::string_view attribute, Insets& value) {
  const std::vector<float> numbers = Numbers(attribute, {1, 2, 4});
  if (numbers.empty()) return false;
  // Wraps around the list: "4 8" gives 4, 8, 4, 8 and "4" gives four times 4. Three numbers are
  // not accepted, as they would not repeat evenly.
  const auto side = [&](std::size_t index) { return numbers[index % numbers.size()]; };
  value = {side(0), side(1), side(2), side(3)};
  return true;
}

bool LayoutReader::Read(std::string_view attribute, std::vector<float>& values) {
  std::string text;
  if (!Read(attribute, text)) return false;
  auto numbers = ParseNumbers(text);
  // Text without any number fails here, which lets Numbers use an empty list for "absent".
  if (!numbers || numbers->empty()) FailValue(attribute, text);
  values = std::move(*numbers);
  return true;
}

bool LayoutReader::Read(std::string_view attribute, std::vector<std::string>& words) {
  std::string text;
  if (!Read(attribute, text)) return false;
  // Earlier contents are replaced, not added to, even when the text holds no words.
  words.clear();
  std::istringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
  return true;
}

bool LayoutReader::ReadPlace(std::string_view attribute, Vec2& fractions) {
  std::string text;
  if (!Read(attribute, text)) return false;
  // Numbers are read again as a Vec2, so "0.25" means that fraction on both axes. Other text has
  // to be one of the names below, where y is 1 at the top.
  if (ParseNumbers(text)) return Read(attribute, fractions);
  return Choose(attribute, fractions,
                {{"center", {0.5f, 0.5f}},
                 {"left", {0, 0.5f}},
                 {"right", {1, 0.5f}},
                 {"top", {0.5f, 1}},
                 {"bottom", {0.5f, 0}},
                 {"top-left", {0, 1}},
                 {"top-right", {1, 1}},
                 {"bottom-left", {0, 0}},
                 {"bottom-right", {1, 0}}});
}

std::vector<float> LayoutReader::Numbers(std::string_view attribute,
                                         std::initializer_list<std::size_t> counts) {
  std::vector<float> numbers;
  // The count is checked only if the attribute is there; an absent one returns the empty list.
  if (Read(attribute, numbers) && std::ranges::count(counts, numbers.size()) == 0) {
    FailValue(attribute, element.attributes.find(attribute)->second.value);
  }
  return numbers;
}

// Cuts the next name off the front of a comma-separated list. From "text, placeholder" it returns
// "text" and leaves ", placeholder", whose separators the next call skips. Call it only while a
// name is left. The result is a view into the caller's text and must not outlive it.
std::string_view LayoutReader::TakeName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  return name;
}

std::vector<Node*> LayoutReader::NodesNamed(std::string_view name) const {
  std::vector<const LayoutElement*> found;
  CollectNamed(element, name, found);
  std::vector<Node*> nodes;
  if (found.empty()) return nodes;
  // Only matches at the smallest include depth count. A "text" placed by the outer layout hides
  // another "text" inside an included button, which is used only when there is no nearer one.
  const int nearest = std::ranges::min(found, {}, &LayoutElement::includeDepth)->includeDepth;
  for (const LayoutElement* match : found) {
    if (match->includeDepth == nearest) nodes.push_back(match->node);
  }
  return nodes;
}

std::vector<Node*> LayoutReader::Required(std::string_view name) const {
  std::vector<Node*> nodes = NodesNamed(name);
  // Several matches at the same depth are all returned; only having none is a fault.
  if (nodes.empty()) Fail(fmt::format("{} needs a node named \"{}\"", element.className, name));
  return nodes;
}

void LayoutReader::Fail(const std::string& problem) const { element.source.Fail(problem); }

void LayoutReader::Report(const std::string& problem) const { element.source.Report(problem); }

void LayoutReader::FailValue(std::string_view attribute, std::string_view value) const {
  // Points to where the value was written, which for a passed attribute may be another file than
  // the element's. The attribute must exist, so call this only after a successful Read.
  element.attributes.find(attribute)->second.source.Fail(
      fmt::format("{} cannot be \"{}\"", attribute, value));
}

void LayoutReader::FailComponent(const Node& node, const std::type_info& type) const {
  const std::string name = ComponentRegistry::NameOf(type);
  // A type that has no registered name is shown by its C++ type name instead.
  Fail(fmt::format("the node \"{}\" must be a {}", node.name, name.empty() ? type.name() : name));
}

}  // namespace qingya
