/*
 * Turns table texts into display texts and numbers, scanning from left to right and copying
 * whatever has no special meaning. Number parsing goes through `ParseWhole`, which answers a
 * failure with an empty optional; `ToInt` and `ToFloat` make an exception of that through
 * `OrThrow`. `WithPercentages` converts its values before `FillSlots` puts them in. Nothing is
 * kept between calls.
 */
#include "framework/StringExtension.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/system/Log.h"
#include "engine/system/Utf8.h"
#include "framework/FloatExtension.h"

namespace qingya {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";
constexpr int kTenThousand = 10000;

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  // `from_chars` stops at the first character that does not fit, so the end is compared as well:
  // "12a" reads 12 and is still refused. Empty and out-of-range texts come back as errors.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string_view WithoutBlanksAndPlus(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  // `from_chars` takes no leading plus. In "+-5" the plus stays, so that the text is refused and
  // not read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

template <class Number>
Number OrThrow(std::optional<Number> number, std::string_view text) {
  if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
  return *number;
}

/// Appends what the escape at the front of `rest`, after its backslash, stands for. Returns its length, or 0
/// when it is none.
std::size_t AppendEscape(std::string_view rest, std::string& text) {
  constexpr std::size_t kHexDigits = 4;
  if (rest.empty()) return 0;
  // Needs the `u` and four digits after it, five characters in all, which is also the length
  // returned.
  if (rest[0] == 'u' && rest.size() > kHexDigits) {
    const auto code = ParseWhole<unsigned>(rest.substr(1, kHexDigits), 16);
    if (!code) return 0;
    text += Utf8::Encode(std::u32string(1, *code));
    return 1 + kHexDigits;
  }
  if (rest[0] == 'n' || rest[0] == 't') {
    text += rest[0] == 'n' ? '\n' : '\t';
    return 1;
  }
  // Letters and digits not handled above are no escapes; other characters stand for themselves.
  if (std::isalnum(static_cast<unsigned char>(rest[0]))) return 0;
  text += rest[0];
  return 1;
}

}  // namespace

std::string StringExtension::ToUnescape(std::string_view des) {
  std::string text;
  for (std::size_t i = 0; i < des.size(); ++i) {
    if (des[i] == '\\') {
      if (const std::size_t length = AppendEscape(des.substr(i + 1), text)) {
        // Skips the escape only; the loop's own step passes the backslash.
        i += length;
        continue;
      }
      Log::Error("unknown escape in \"{}\"", des);
    }
    text += des[i];
  }
  return text;
}

std::string StringExtension::ToConversionSpace(std::string_view des) {
  return ToUnescape(fmt::to_string(fmt::join(Split(des, ' '), kNoBreakSpace)));
}

std::string StringExtension::FillSlots(std::string_view text, std::span<const std::string> values) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Skips the first brace of the pair; the second is copied below, so "{{" gives "{".
      ++i;
    } else if (rest.starts_with('{')) {
      const std::size_t close = rest.find('}');
      // Without a closing brace the length is huge and `substr` cuts it to the end of the text, so
      // `close` can be checked afterwards.
      const auto slot = ParseWhole<std::size_t>(rest.substr(1, close - 1));
      if (close != std::string_view::npos && slot && *slot < values.size()) {
        filled += values[*slot];
        i += close;
        continue;
      }
      Log::Error("a slot of \"{}\" has no value", text);
    }
    filled += text[i];
  }
  return filled;
}

std::vector<std::string> StringExtension::Split(std::string_view text, char separator) {
  // Starts with one piece, so an empty text gives one empty piece, and "a,,b" split at commas
  // gives "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char each : text) {
    if (each == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += each;
    }
  }
  return pieces;
}

std::optional<int> StringExtension::ParseInt(std::string_view text) {
  return ParseWhole<int>(WithoutBlanksAndPlus(text));
}

std::optional<float> StringExtension::ParseFloat(std::string_view text) {
  const auto number = ParseWhole<float>(WithoutBlanksAndPlus(text));
  // `from_chars` also reads "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

int StringExtension::ToInt(std::string_view des) { return OrThrow(ParseInt(des), des); }

float StringExtension::ToFloat(std::string_view des) {
  if (des.empty()) return 0;
  if (des.ends_with('%')) return OrThrow(ParseFloat(des.substr(0, des.size() - 1)), des) / 100;
  return OrThrow(ParseFloat(des), des);
}

std::string StringExtension::ToPercentage(std::string_view des) {
  // A text such as "12.5%" has a point too: it is read as 0.125 and comes out as "12.5%" again.
  if (des.find('.') == std::string_view::npos) return std::string(des);
  return FloatExtension::ToPercentage(ToFloat(des));
}

std::string StringExtension::WithPercentages(std::string_view text, std::vector<std::string> values) {
  for (std::string& value : values) value = ToPercentage(value);
  return FillSlots(text, values);
}

std::string StringExtension::ToFiveNum(int num) {
  // Negative numbers end here as well, so -20000 keeps all its digits, while 10000 goes on and
  // gives "1万".
  if (num < kTenThousand) return std::to_string(num);
  return FloatExtension::ToDecimal(static_cast<float>(num) / kTenThousand, 2) + "万";
}

Color StringExtension::ToColor(std::string_view colorStr) {
  return Color::Parse(colorStr).value_or(Palette::kClear);
}

}  // namespace qingya
