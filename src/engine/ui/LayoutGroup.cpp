/*
 * Arranges rows, columns and grids with one routine, steered by the number of columns, the
 * alignment and an optional fixed cell. Arrange measures the children into column widths and row
 * heights, fits the open sides of the node to the sum, and then places each child within its cell.
 * The measuring has to come first, because the final size of the node decides where the content
 * starts.
 */
#include "engine/ui/LayoutGroup.h"

#include <numeric>

#include "engine/ui/LayoutReader.h"

namespace qingya {
namespace {

float Span(const std::vector<float>& lengths, float gap) {
  // The sum starts from the gaps: three lengths of 10 with a gap of 5 give 10 + 30 = 40. Empty is
  // handled apart because the unsigned size minus one would wrap around.
  return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
}

}  // namespace

QINGYA_COMPONENT(Row);
QINGYA_COMPONENT(Column);
QINGYA_COMPONENT(Grid);

void LayoutGroup::Load(LayoutReader& in) {
  in.Read("padding", padding);
  in.Read("gap", gap);
  in.Read("minSize", minSize);
  in.Read("scaled", honoursScale);
  in.ReadPlace("align", alignment);
  fitsWidth = GetNode().HasOpenWidth();
  fitsHeight = GetNode().HasOpenHeight();
}

void Grid::Load(LayoutReader& in) {
  LayoutGroup::Load(in);
  in.Read("cell", cell);
  in.Read("compact", isCompact);
  if (!in.Read("columns", columns) || columns < 1) in.Fail("a grid needs its number of columns");
}

Vec2 LayoutGroup::SizeOf(const Node& child) const {
  // A mirrored child has a negative scale but still takes up room.
  return honoursScale ? child.Size() * Vec2{std::abs(child.Scale().x), std::abs(child.Scale().y)}
                      : child.Size();
}

void LayoutGroup::Arrange() {
  Node& node = GetNode();
  std::vector<Node*> children = node.Children();
  std::erase_if(children, [](const Node* child) {
    return !child->IsActive() || child->isFloating || child->IsDestroyed();
  });
  const int count = static_cast<int>(children.size());
  // An empty row reports 0 columns, and the count is a divisor below.
  const int columnCount = std::max(ColumnCount(count), 1);

  std::vector<float> widths(count > 0 ? columnCount : 0, cell.x);
  // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
  std::vector<float> heights((count + columnCount - 1) / columnCount, cell.y);
  for (int i = 0; i < count; ++i) {
    Node& child = *children[i];
    // Set before the child is measured. A row with a single child has one column too, so it is
    // treated the same.
    if (columnCount == 1 && child.AnchorSpan().x > 0) child.SetWidth(node.Size().x - padding.Total().x);
    if (cell.x == 0) widths[i % columnCount] = std::max(widths[i % columnCount], SizeOf(child).x);
    if (cell.y == 0) heights[i / columnCount] = std::max(heights[i / columnCount], SizeOf(child).y);
  }
  // A grid with less than one row keeps the room of the missing children.
  if (count > 0 && count < columnCount) std::fill(widths.begin() + count, widths.end(), widths.front());

  const Vec2 content{Span(widths, gap.x), Span(heights, gap.y)};
  if (fitsWidth) node.SetWidth(std::max(content.x + padding.Total().x, minSize.x));
  if (fitsHeight) node.SetHeight(std::max(content.y + padding.Total().y, minSize.y));

  const Rect inner = padding.Shrink(node.LocalRect());
  // Spare room is shared out by the alignment: content of 60 in 100 at 0.5 starts 20 in.
  const Vec2 bottomLeft = inner.min + (inner.Size() - content) * alignment;
  // y grows upward, so the first row hangs from the top and later ones step down.
  Vec2 topLeft{bottomLeft.x, bottomLeft.y + content.y};
  for (int i = 0; i < count; ++i) {
    const Vec2 size{widths[i % columnCount], heights[i / columnCount]};
    Place(*children[i], {topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}});
    const bool endsRow = (i + 1) % columnCount == 0;
    topLeft = endsRow ? Vec2{bottomLeft.x, topLeft.y - size.y - gap.y} : topLeft + Vec2{size.x + gap.x, 0};
  }
}

void LayoutGroup::Place(Node& child, const Rect& place) const {
  const Vec2 size = SizeOf(child);
  // A node's position is that of its pivot, hence the offset from the corner at the end.
  child.SetLocalPosition(place.min + (place.Size() - size) * alignment + size * child.Pivot());
}

}  // namespace qingya
