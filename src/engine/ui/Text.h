#pragma once

#include <limits>
#include <string>

#include "engine/text/Paragraph.h"
#include "engine/ui/Graphic.h"

namespace qingya {

/// A label of wrapped rich text. A side that the layout leaves open follows the text; text that overflows a
/// fixed box is set smaller.
class Text : public Graphic {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  Text() { SetColor(Palette::kInk); }

  const std::string& GetText() const { return text; }
  /// Also makes every character visible.
  void SetText(std::string value);
  void SetText(int number) { SetText(std::to_string(number)); }
  void Append(std::string_view more) { SetText(text + std::string(more)); }

  float FontSize() const { return fontSize; }
  void SetFontSize(float size);
  void SetAlignment(Vec2 fractions);
  void SetRich(bool value);

  /// Characters that a reader sees; tags do not count.
  int CharacterCount() const { return static_cast<int>(paragraph.Characters().size()); }
  /// Hides all but the first `count` characters, without moving any.
  void SetVisibleCharacters(int count);
  bool IsFullyVisible() const { return visibleCharacters >= CharacterCount(); }

  /// The size of the text as it is set now.
  Vec2 ContentSize();
  /// Whether the text sticks out of its rectangle even at the smallest size.
  bool IsOverflowing();

  void Load(LayoutReader& in) override;
  void Arrange() override;

  /// For each quad of the mesh, its character's place in its line.
  const std::vector<int>& QuadColumns() const { return quadColumns; }

 protected:
  void BuildMesh(Mesh& mesh) override;
  void Submit(DrawContext& context) override;

 private:
  void Reparse();
  void InvalidateLines();
  /// The room for the text; infinite on an open side.
  Vec2 Room() const;
  void UpdateLines();
  Vec2 SizeOfLines() const;

  std::string text;
  Paragraph paragraph;
  float fontSize = 26;
  float lineHeight = 1.35f;
  float maxWidth = std::numeric_limits<float>::infinity();
  Vec2 alignment{0.5f, 0.5f};
  int visibleCharacters = kAllCharacters;
  bool isBold = false;
  bool isRich = true;
  bool wraps = true;
  bool fitsWidth = false;
  bool fitsHeight = false;

  std::vector<Paragraph::Line> lines;
  std::optional<Vec2> roomOfLines;
  float sizeInUse = 0;

  std::vector<int> quadColumns;
  float meshDensity = 1;
  int meshGeneration = -1;
};

}  // namespace qingya
