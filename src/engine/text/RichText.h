#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace qingya {

struct StyledCharacter {
  char32_t code = 0;
  /// Nothing for the label's own colour.
  std::optional<Rgba> color;
  bool isBold = false;
};

/// Text with `<color=...>` and `<b>` tags. A `<` that starts no such tag is an ordinary character.
namespace RichText {

std::vector<StyledCharacter> Parse(std::string_view text);
/// Every character as it stands, tags included.
std::vector<StyledCharacter> Literal(std::string_view text);
/// The text as a reader sees it.
std::string StripTags(std::string_view text);

}  // namespace RichText
}  // namespace qingya
