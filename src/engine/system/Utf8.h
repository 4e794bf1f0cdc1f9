#pragma once

#include <string>
#include <string_view>

namespace qingya::Utf8 {

/// Removes the first character of a non-empty text and returns it. A broken sequence gives U+FFFD.
char32_t TakeFirst(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace qingya::Utf8
