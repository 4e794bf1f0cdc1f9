/*
 * Converts between UTF-8 and code points; Decode calls TakeFirst until the text is used up, which
 * ends because each call removes at least one byte.
 */
#include "engine/system/Utf8.h"

#include <bit>

namespace qingya::Utf8 {

char32_t TakeFirst(std::string_view& text) {
  constexpr char32_t kReplacement = 0xfffd;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the sequence's length: 0xe4 is 11100100, so three bytes. A single one
  // marks a continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text, so it is read next as a character's
    // first.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeFirst(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast keeps the low byte: for two trailing bytes 0xff80 >> 2 ends in 0xe0.
    const unsigned leadMark = trailing == 0 ? 0 : 0xff80 >> trailing;
    text += static_cast<char>(leadMark | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
  }
  return text;
}

}  // namespace qingya::Utf8
