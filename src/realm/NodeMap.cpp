/*
 * Parses a map row's text cells into columns of nodes joined by forward ways. A cell holds a node
 * code and, after a dash, an optional row number in the column before. The constructor fills all
 * columns first, then asks Predecessors where the ways into each node start and records the node
 * there.
 */
#include "realm/NodeMap.h"

#include "data/tables/RealmRows.h"
#include "engine/system/Log.h"
#include "framework/StringExtension.h"

namespace qingya {
namespace {

constexpr std::string_view kEmptySlot = "null";

constexpr NodeKind kNodeKinds[] = {
    {"qd", "lle_qd", ""},         {"zd1", "lle_xg", "战斗处"},      {"zd2", "lle_jy", "精英处"},
    {"zd3", "lle_boss", ""},      {"hf", "lle_hf", "恢复处"},       {"qy", "lle_qy", "奇遇处"},
    {"bx1", "lle_bx1", "盲盒处"}, {"bx2", "lle_bx2", "精致盲盒处"}, {"sd", "lle_sd", "商店处"},
};

std::string CodeOf(std::string_view cell) {
  return std::string(cell == kEmptySlot ? "" : cell.substr(0, cell.find('-')));
}

// For zd1-2 this gives 2, and for plain zd1 it gives 0. A number that cannot be read is logged and
// also counts as 0.
int LastIndexOf(std::string_view cell) {
  const std::vector<std::string> parts = StringExtension::Split(cell, '-');
  if (parts.size() < 2) return 0;
  const std::optional<int> index = StringExtension::ParseInt(parts[1]);
  if (!index) Log::Error("地图节点格式错误:{}", cell);
  return index.value_or(0);
}

}  // namespace

NodeKind NodeKind::Of(std::string_view code) {
  for (const NodeKind& kind : kNodeKinds) {
    if (kind.code == code) return kind;
  }
  return {};
}

NodeMap::NodeMap(const experience_dt_Info& info) {
  const std::vector<const TextList*> written = info.MapColumns();
  for (const TextList* cells : written) {
    std::vector<Cell>& column = columns.emplace_back();
    for (const std::string& cell : *cells) column.push_back({CodeOf(cell), {}});
  }
  // Needs the finished grid, since a way can start two columns back. Walking from the last column
  // down is what puts farther successors first in nextNodex.
  for (int column = static_cast<int>(columns.size()) - 1; column > 0; --column) {
    for (int row = 0; row < std::ssize(columns[column]); ++row) {
      if (!HasNode({column, row})) continue;
      for (const Place from : Predecessors(column, LastIndexOf((*written[column])[row]))) {
        columns[from.column][from.row].nextNodex.push_back({column, row});
      }
    }
  }
}

// Accepts column -1, which Predecessors asks for when it looks two back from column 1. The upper
// column bound is the caller's to keep.
bool NodeMap::HasNode(Place place) const {
  return place.column >= 0 && place.row < std::ssize(columns[place.column]) && !At(place).type.empty();
}

// With lastIndex 2 only row 1 of the previous column is tried. With 0 every row is tried, and an
// empty slot is bridged to the same row one column further back. An index beyond the column is
// logged and finds nothing.
std::vector<NodeMap::Place> NodeMap::Predecessors(int column, int lastIndex) const {
  const int rows = static_cast<int>(columns[column - 1].size());
  if (lastIndex > rows) Log::Error("标记上一排的索引位置错误,超过范围{}", lastIndex - 1);
  std::vector<Place> found;
  for (int row = 0; row < rows; ++row) {
    if (lastIndex > 0 && row != lastIndex - 1) continue;
    if (HasNode({column - 1, row})) {
      found.push_back({column - 1, row});
    } else if (lastIndex == 0 && HasNode({column - 2, row})) {
      found.push_back({column - 2, row});
    }
  }
  return found;
}

}  // namespace qingya
