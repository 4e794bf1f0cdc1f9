/*
 * Turns text into a `Color`: after a '#' the digits are read as hex channels, and other text is
 * looked up in a fixed table, where upper and lower case differ. Text that fits neither gives no
 * value.
 */
#include "engine/system/Color.h"

#include <array>
#include <charconv>
#include <utility>

namespace qingya {
namespace {

// The common names are toned so that they read well on paper.
constexpr std::pair<std::string_view, Color> kNames[] = {
    {"white", Palette::kWhite},
    {"black", Palette::kBlack},
    {"clear", Palette::kClear},
    {"grey", Palette::kGrey},
    {"gray", Palette::kGrey},
    {"green", Palette::kGreen},
    {"red", Palette::kRed},
    {"blue", Color::FromHex(0x3a76c4)},
    {"yellow", Color::FromHex(0xe0b020)},
    {"orange", Color::FromHex(0xe0822a)},
    {"purple", Color::FromHex(0x8e52c0)},
    {"cyan", Color::FromHex(0x2aa8b8)},
    {"paper", Palette::kPaper},
    {"card", Palette::kCard},
    {"ink", Palette::kInk},
    {"fadedInk", Palette::kFadedInk},
    {"jade", Palette::kJade},
    {"gold", Palette::kGold},
    {"paleGold", Palette::kPaleGold},
    {"seal", Palette::kSeal},
};

std::optional<Color> ParseHex(std::string_view digits) {
  const std::size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  // Up to four digits means one digit a channel, otherwise two, so "#f80" and "#ff8800" both give
  // three channels.
  const std::size_t width = count <= 4 ? 1 : 2;
  std::array<int, 4> channels{0, 0, 0, 255};
  for (std::size_t i = 0; i * width < count; ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    // A parse that stops before the channel's end has met something other than a hex digit.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // Times 17 repeats the digit: 8 becomes 136, which is 0x88, and f becomes 255.
    channels[i] = static_cast<int>(width == 1 ? value * 17 : value);
  }
  return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const auto& [name, color] : kNames) {
    if (name == text) return color;
  }
  return std::nullopt;
}

}  // namespace qingya
