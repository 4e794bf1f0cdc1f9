#pragma once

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
  /// No lines for an empty text. A word that is wider than a line is cut.
  std::vector<Line> Wrap(float width) const;

 private:
  std::vector<StyledCharacter> characters;
  std::vector<float> advances;
  std::vector<bool> mayBreakAfter;
};

}  // namespace qingya
