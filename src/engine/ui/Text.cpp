/*
 * Turns a string into glyph quads through stages that are cached separately: the parsed paragraph,
 * the wrapped lines with their font size, and the mesh. Each setter invalidates from the first
 * stage it affects, so alignment costs only a mesh while a new string starts from parsing.
 * UpdateLines wraps again only when the room has changed or the lines were invalidated, and Submit
 * discards a mesh whose density or atlas generation is out of date.
 */
#include "engine/ui/Text.h"

#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kSmallestFontSize = 18;
/// From the middle of a line down to its baseline, in font sizes.
constexpr float kBaselineDrop = 0.36f;

bool Exceeds(Vec2 size, Vec2 room) { return size.x > room.x + 1 || size.y > room.y + 1; }

}  // namespace

QINGYA_COMPONENT(Text);

void Text::Load(LayoutReader& in) {
  Graphic::Load(in);
  in.Read("font", fontSize);
  in.Read("lineHeight", lineHeight);
  in.Read("maxWidth", maxWidth);
  in.Read("bold", isBold);
  in.Read("wrap", wraps);
  in.Read("rich", isRich);
  in.ReadPlace("align", alignment);
  // Must be known before SetText below, which asks for a new layout only when a side is open.
  fitsWidth = GetNode().HasOpenWidth();
  fitsHeight = GetNode().HasOpenHeight();
  std::string written;
  if (!in.Read("text", written)) return;
  // Turns a written backslash and n into one line break: the backslash is erased and the n, now at
  // its index, is overwritten.
  for (std::size_t at; (at = written.find("\\n")) != written.npos;) written.erase(at, 1)[at] = '\n';
  SetText(std::move(written));
}

void Text::SetText(std::string value) {
  // Comes before the comparison, so that setting the same text again still reveals all of it.
  SetVisibleCharacters(kAllCharacters);
  if (text == value) return;
  text = std::move(value);
  Reparse();
}

void Text::SetRich(bool value) {
  isRich = value;
  Reparse();
}

void Text::SetFontSize(float size) {
  if (std::exchange(fontSize, size) != size) InvalidateLines();
}

void Text::SetAlignment(Vec2 fractions) {
  alignment = fractions;
  InvalidateMesh();
}

void Text::SetVisibleCharacters(int count) {
  if (std::exchange(visibleCharacters, count) != count) InvalidateMesh();
}

void Text::Reparse() {
  paragraph = Paragraph(isRich ? RichText::Parse(text) : RichText::Literal(text));
  InvalidateLines();
}

void Text::InvalidateLines() {
  roomOfLines.reset();
  InvalidateMesh();
  if (fitsWidth || fitsHeight) GetNode().InvalidateLayout();
}

Vec2 Text::Room() const {
  const Vec2 size = GetNode().Size();
  return {fitsWidth ? maxWidth : size.x, fitsHeight ? kInfinity : size.y};
}

void Text::UpdateLines() {
  const Vec2 room = Room();
  if (std::exchange(roomOfLines, room) == room) return;
  // Tries sizes one unit apart until the lines fit: 26 may go down to 18. A font size that starts
  // below 18 is used as it is, because the first pass always runs.
  for (sizeInUse = fontSize;; --sizeInUse) {
    // Lines are measured in font sizes, so a room 260 wide holds 10 at size 26.
    lines = paragraph.Wrap(wraps ? room.x / sizeInUse : kInfinity);
    if (!Exceeds(SizeOfLines(), room) || sizeInUse - 1 < kSmallestFontSize) break;
  }
  InvalidateMesh();
}

// The space above the first line and below the last does not count as overflow.
Vec2 Text::SizeOfLines() const {
  // Also guards the unsigned subtraction below, which would wrap around for no lines.
  if (lines.empty()) return {};
  const float width = std::ranges::max(lines, {}, &Paragraph::Line::width).width;
  return Vec2{width, (lines.size() - 1) * lineHeight + 1} * sizeInUse;
}

Vec2 Text::ContentSize() {
  UpdateLines();
  return {SizeOfLines().x, lines.size() * lineHeight * sizeInUse};
}

bool Text::IsOverflowing() {
  UpdateLines();
  return Exceeds(SizeOfLines(), Room());
}

void Text::Arrange() {
  // Does not feed back into the wrapping, since Room uses maxWidth for an open width and not the
  // node's size.
  if (fitsWidth) GetNode().SetWidth(ContentSize().x);
  if (fitsHeight) GetNode().SetHeight(ContentSize().y);
}

void Text::BuildMesh(Mesh& mesh) {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  if (atlas.Pixels().width == 0) atlas.SuitTo(meshDensity);
  // Noted before any glyph is fetched, so if fetching changes the generation, Submit sees the
  // difference and has the mesh rebuilt.
  meshGeneration = atlas.Generation();
  quadColumns.clear();

  const Rect rect = GetNode().LocalRect();
  const float blockHeight = ContentSize().y;
  const int pixelSize = std::max(static_cast<int>(std::lround(sizeInUse * meshDensity)), 1);
  const Rgba own = Rgba::From(GetColor());
  float middle =
      rect.min.y + (rect.Size().y - blockHeight) * alignment.y + blockHeight - lineHeight * sizeInUse / 2;
  for (const Paragraph::Line& line : lines) {
    Vec2 pen{rect.min.x + (rect.Size().x - line.width * sizeInUse) * alignment.x,
             middle - kBaselineDrop * sizeInUse};
    for (int i = line.begin; i < std::min(line.end, visibleCharacters); ++i) {
      const StyledCharacter& character = paragraph.Characters()[i];
      const Vec2 pixel{std::round(pen.x * meshDensity), std::round(pen.y * meshDensity)};
      // Advances before the skips below, so that blanks and empty glyphs keep their width.
      pen.x += paragraph.AdvanceAt(i) * sizeInUse;
      if (character.code <= ' ') continue;
      const GlyphAtlas::Glyph glyph = atlas.Get(character.code, pixelSize, isBold || character.isBold);
      if (glyph.box.IsEmpty()) continue;
      mesh.AddQuad({(pixel + glyph.box.min) / meshDensity, (pixel + glyph.box.max) / meshDensity},
                   character.color ? *character.color * Rgba{.a = own.a} : own, glyph.uv);
      // Added only along with a quad, which keeps the two lists parallel.
      quadColumns.push_back(i - line.begin);
    }
    middle -= lineHeight * sizeInUse;
  }
}

void Text::Submit(DrawContext& context) {
  if (text.empty()) return;
  const float density = context.Density();
  if (std::exchange(meshDensity, density) != density ||
      meshGeneration != GlyphAtlas::Instance().Generation()) {
    InvalidateMesh();
  }
  context.DrawGlyphs(CurrentMesh());
}

}  // namespace qingya
