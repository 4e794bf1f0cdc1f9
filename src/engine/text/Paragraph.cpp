#include "engine/text/Paragraph.h"

#include <linebreak.h>

#include "engine/text/Font.h"

namespace qingya {
namespace {

constexpr char32_t kNoBreakSpace = 0xa0;
constexpr float kTabWidth = 2;

float AdvanceOf(char32_t code) {
  if (code == '\t') return kTabWidth;
  if (code < ' ') return 0;
  return Font::Instance().Advance(code == kNoBreakSpace ? ' ' : code);
}

}  // namespace

Paragraph::Paragraph(std::vector<StyledCharacter> text) : characters(std::move(text)) {
  if (characters.empty()) return;
  [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
  std::vector<utf32_t> codes;
  for (const StyledCharacter& character : characters) {
    codes.push_back(character.code);
    advances.push_back(AdvanceOf(character.code));
  }
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
  for (const char kind : breaks) mayBreakAfter.push_back(kind == LINEBREAK_ALLOWBREAK);
}

std::vector<Paragraph::Line> Paragraph::Wrap(float width) const {
  constexpr float kRounding = 0.01f;
  std::vector<Line> lines;
  const int count = static_cast<int>(characters.size());
  for (int begin = 0; begin < count;) {
    Line line{begin, begin};
    Line lastWhole = line;
    while (line.end < count && characters[line.end].code != '\n') {
      if (line.end > begin && line.width + advances[line.end] > width + kRounding) {
        if (lastWhole.end > begin) line = lastWhole;
        break;
      }
      line.width += advances[line.end];
      if (mayBreakAfter[line.end++]) lastWhole = line;
    }
    lines.push_back(line);
    begin = line.end + (line.end < count && characters[line.end].code == '\n');
  }
  return lines;
}

}  // namespace qingya
