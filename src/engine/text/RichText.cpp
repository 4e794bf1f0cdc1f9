/*
 * Turns text with bold and colour tags into characters that each carry their own style. Parse
 * keeps the open tags in a Style while it walks the text, and StripTags goes through Parse too, so
 * both agree on what is a tag.
 */
#include "engine/text/RichText.h"

#include "engine/system/Utf8.h"

namespace qingya::RichText {
namespace {

struct Style {
  std::vector<Rgba> colors;
  int boldDepth = 0;

  /// False when this is no tag of ours.
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "b") {
      ++boldDepth;
    } else if (tag == "/b") {
      // A closing tag without an opening one is swallowed and must not take the depth below zero,
      // or the next bold tag would have no effect.
      boldDepth = std::max(boldDepth - 1, 0);
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (const auto color =
                   tag.starts_with(kColor) ? Color::Parse(tag.substr(kColor.size())) : std::nullopt) {
      colors.push_back(Rgba::From(*color));
    } else {
      return false;
    }
    return true;
  }
};

}  // namespace

std::vector<StyledCharacter> Parse(std::string_view text) {
  std::vector<StyledCharacter> characters;
  Style style;
  while (!text.empty()) {
    // Without a closing bracket the '<' is plain text, as in "1<2".
    const std::size_t tagEnd = text.starts_with('<') ? text.find('>') : text.npos;
    // For an unknown tag or an unreadable colour, only the '<' is taken below and the rest follows
    // as ordinary characters: "<x>" shows as written.
    if (tagEnd != text.npos && style.Apply(text.substr(1, tagEnd - 1))) {
      text.remove_prefix(tagEnd + 1);
      continue;
    }
    StyledCharacter& next = characters.emplace_back(Utf8::TakeFirst(text), std::nullopt, style.boldDepth > 0);
    // The innermost open colour wins; outside any, the character's colour stays unset.
    if (!style.colors.empty()) next.color = style.colors.back();
  }
  return characters;
}

std::vector<StyledCharacter> Literal(std::string_view text) {
  std::vector<StyledCharacter> characters;
  for (const char32_t code : Utf8::Decode(text)) characters.push_back({code});
  return characters;
}

std::string StripTags(std::string_view text) {
  std::u32string plain;
  for (const StyledCharacter& character : Parse(text)) plain += character.code;
  return Utf8::Encode(plain);
}

}  // namespace qingya::RichText
