#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qingya {

struct experience_dt_Info;

/// What the game knows of one node code.
struct NodeKind {
  std::string_view code;
  std::string_view icon;
  std::string_view option;  ///< How a junction names the way there; empty for a node that is never offered.

  /// All empty for an unknown code.
  static NodeKind Of(std::string_view code);
};

/// The nodes of a secret realm's map and the ways between them, as its row spells them out.
class NodeMap {
 public:
  struct Place {
    int column = 0;
    int row = 0;
    bool operator==(const Place&) const = default;
  };

  struct Cell {
    std::string type;              ///< The node code; empty for an empty slot.
    std::vector<Place> nextNodex;  ///< The farther column first, then by row.
  };

  NodeMap() = default;
  explicit NodeMap(const experience_dt_Info& info);

  const std::vector<std::vector<Cell>>& Columns() const { return columns; }
  const Cell& At(Place place) const { return columns[place.column][place.row]; }

 private:
  bool HasNode(Place place) const;
  /// `lastIndex` is the only predecessor's row, counted from 1, or 0 for every row.
  std::vector<Place> Predecessors(int column, int lastIndex) const;

  std::vector<std::vector<Cell>> columns;
};

}  // namespace qingya
