#pragma once

#include <span>
#include <vector>

#include "engine/text/RichText.h"

namespace qingya {

/// Characters that know their widths and where a line may end. All lengths are in font sizes.
class Paragraph {
 public:
  struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;
  };

  Paragraph() = default;
  explicit Paragraph(std::vector<StyledCharacter> characters);

  const std::vector<StyledCharacter>& Characters() const { return characters; }
  float AdvanceAt(int index) const { return advances[index]; }
  /// No lines for an empty text. A word that is wider than a line is cut. No paragraph of several lines ends
  /// on a line with a single letter when the line before can spare one without being left with a single
  /// letter itself.
  std::vector<Line> Wrap(float width) const;

 private:
  /// Moves the break before a lone last letter back, as a careful typesetter does; the count of lines stays.
  void KeepCompanyAtTheEnd(std::span<Line> paragraphLines, float width) const;
  float WidthOf(int begin, int end) const;
  int LettersIn(int begin, int end) const;

  std::vector<StyledCharacter> characters;
  std::vector<float> advances;
  std::vector<bool> mayBreakAfter;
  /// Ideographs, Latin letters and digits; not spaces or punctuation.
  std::vector<bool> isLetter;
};

}  // namespace qingya
