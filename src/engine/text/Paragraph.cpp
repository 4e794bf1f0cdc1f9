/*
 * Breaks styled text into lines. The constructor works out, for each character, its advance,
 * whether a line may end after it and whether it counts as a letter, in vectors that share the
 * characters' indices. Wrap then fills lines greedily from these, so it can run again for another
 * width without measuring anew. As each paragraph ends, its last two lines are evened out if a
 * lone letter was left over.
 */
#include "engine/text/Paragraph.h"

#include <linebreak.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/text/Font.h"

namespace qingya {
namespace {

constexpr char32_t kNoBreakSpace = 0xa0;
constexpr float kTabWidth = 2;
// Slack for the error of summed floats, so that text which fits exactly is not wrapped.
constexpr float kRounding = 0.01f;

float AdvanceOf(char32_t code) {
  if (code == '\t') return kTabWidth;
  if (code < ' ') return 0;
  return Font::Instance().Advance(code == kNoBreakSpace ? ' ' : code);
}

/// Whether a reader counts it as a character of the words: spaces and punctuation only lean on their
/// neighbours.
bool IsLetter(char32_t code) {
  struct Range {
    char32_t first;
    char32_t last;
  };
  // Latin-1 signs, general punctuation, the ideographic marks short of 々〆〇, the middle dot, the small and
  // vertical forms, and the fullwidth signs.
  static constexpr std::array kPunctuation{
      Range{0x80, 0xbf},     Range{0x2000, 0x206f}, Range{0x2e00, 0x2e7f}, Range{0x3000, 0x3004},
      Range{0x3008, 0x303f}, Range{0x30fb, 0x30fb}, Range{0xfe10, 0xfe1f}, Range{0xfe30, 0xfe6f},
      Range{0xff01, 0xff0f}, Range{0xff1a, 0xff20}, Range{0xff3b, 0xff40}, Range{0xff5b, 0xff65}};
  if (code < 0x80) return std::isalnum(static_cast<int>(code)) != 0;
  return std::ranges::none_of(
      kPunctuation, [code](const Range& range) { return code >= range.first && code <= range.last; });
}

}  // namespace

Paragraph::Paragraph(std::vector<StyledCharacter> text) : characters(std::move(text)) {
  if (characters.empty()) return;
  [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
  std::vector<utf32_t> codes;
  for (const StyledCharacter& character : characters) {
    codes.push_back(character.code);
    advances.push_back(AdvanceOf(character.code));
    isLetter.push_back(IsLetter(character.code));
  }
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
  // Forced breaks are not marked here, since Wrap looks for the newline itself.
  for (const char kind : breaks) mayBreakAfter.push_back(kind == LINEBREAK_ALLOWBREAK);
}

std::vector<Paragraph::Line> Paragraph::Wrap(float width) const {
  std::vector<Line> lines;
  const int count = static_cast<int>(characters.size());
  std::size_t paragraphStart = 0;
  for (int begin = 0; begin < count;) {
    Line line{begin, begin};
    Line lastWhole = line;
    while (line.end < count && characters[line.end].code != '\n') {
      // The first character is taken even when it is too wide; otherwise the line would stay empty
      // and the loop would never move on.
      if (line.end > begin && line.width + advances[line.end] > width + kRounding) {
        // Goes back to the last allowed break; without one in this line, the word is cut where the
        // room ends.
        if (lastWhole.end > begin) line = lastWhole;
        break;
      }
      line.width += advances[line.end];
      if (mayBreakAfter[line.end++]) lastWhole = line;
    }
    lines.push_back(line);
    const bool endsParagraph = line.end == count || characters[line.end].code == '\n';
    if (endsParagraph) {
      // The span covers only this paragraph's lines and changes them in place.
      KeepCompanyAtTheEnd(std::span(lines).subspan(paragraphStart), width);
      paragraphStart = lines.size();
    }
    // The newline belongs to no line. Two in a row give an empty line between them, while one at
    // the very end adds none.
    begin = line.end + (line.end < count && characters[line.end].code == '\n');
  }
  return lines;
}

void Paragraph::KeepCompanyAtTheEnd(std::span<Line> paragraphLines, float width) const {
  if (paragraphLines.size() < 2) return;
  Line& before = paragraphLines[paragraphLines.size() - 2];
  Line& last = paragraphLines.back();
  if (LettersIn(last.begin, last.end) != 1) return;
  // The latest break that sends a letter down; an earlier one would only make the last line wider still.
  int at = last.begin - 1;
  while (at > before.begin && !(mayBreakAfter[at - 1] && LettersIn(at, last.begin) > 0)) --at;
  // Either no break was found or the line before would keep fewer than two letters. Four
  // ideographs at width 3 fall as 3 + 1 and become 2 + 2; three at width 2 fall as 2 + 1 and stay
  // so.
  if (at <= before.begin || LettersIn(before.begin, at) < 2) return;
  const float widthOfLast = WidthOf(at, last.end);
  // The longer last line must still fit, since nothing wraps it again.
  if (widthOfLast > width + kRounding) return;
  before = {before.begin, at, WidthOf(before.begin, at)};
  last = {at, last.end, widthOfLast};
}

float Paragraph::WidthOf(int begin, int end) const {
  float width = 0;
  for (int i = begin; i < end; ++i) width += advances[i];
  return width;
}

int Paragraph::LettersIn(int begin, int end) const {
  return static_cast<int>(std::count(isLetter.begin() + begin, isLetter.begin() + end, true));
}

}  // namespace qingya
