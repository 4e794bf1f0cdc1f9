#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Color.h"

/// Turns the texts of the design tables into what is shown and into numbers.
namespace qingya::StringExtension {

/// Resolves `\n`, `\t`, `\uXXXX` and a backslash before punctuation. Any other escape is logged and kept.
std::string ToUnescape(std::string_view des);

/// `ToUnescape`, with every blank made a no-break space first. Table texts pass through it to be shown.
std::string ToConversionSpace(std::string_view des);

/// Fills the slots `{0}`, `{1}`... of a table text; `{{` and `}}` are braces. A slot without a value is
/// logged and kept.
std::string FillSlots(std::string_view text, std::span<const std::string> values);

/// `Format(row->Des, name, 3)`.
template <class... Values>
std::string Format(std::string_view text, const Values&... values) {
  return FillSlots(text, std::vector<std::string>{fmt::to_string(values)...});
}

/// The pieces between separators, empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);

/// Nothing unless the whole text, blanks around it aside, is such a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// These throw `std::invalid_argument` on a text that is no number. `ToFloat` reads an empty text as 0 and
/// "50%" as 0.5.
int ToInt(std::string_view des);
float ToFloat(std::string_view des);

/// A text with a point becomes a percentage ("0.25" gives "25%"); any other stays as it is.
std::string ToPercentage(std::string_view des);

/// `FillSlots`, with every value passed through `ToPercentage`.
std::string WithPercentages(std::string_view text, std::vector<std::string> values);

/// 9999 stays "9999"; 123456 gives "12.35万".
std::string ToFiveNum(int num);

/// Transparent black when the text is no colour.
Color ToColor(std::string_view colorStr);

/// One line of a table of classes that can be made by name: `{"QiShaJue", Construct<SkillBase, QiShaJue>}`.
template <class Base>
struct ClassFactory {
  std::string_view className;
  std::shared_ptr<Base> (*create)();
};

template <class Base, class Class>
std::shared_ptr<Base> Construct() {
  return std::make_shared<Class>();
}

/// Null when `classes` has no such name.
template <class Base>
std::shared_ptr<Base> CreateClassInstance(std::string_view className,
                                          std::span<const ClassFactory<Base>> classes) {
  for (const ClassFactory<Base>& factory : classes) {
    if (factory.className == className) return factory.create();
  }
  return nullptr;
}

}  // namespace qingya::StringExtension
