#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace qingya {

/// Places the active children of its node. A side that the layout leaves open follows the content.
class LayoutGroup : public Component {
 public:
  void Load(LayoutReader& in) override;
  void Arrange() override;

 protected:
  /// How many children stand side by side before the next row begins.
  virtual int ColumnCount(int childCount) const = 0;

  /// Where the content sits in spare room, and a small child in its cell.
  Vec2 alignment{0.5f, 0.5f};
  /// When set, every cell has this size; otherwise a child takes what it needs.
  Vec2 cell;

 private:
  Vec2 SizeOf(const Node& child) const;
  void Place(Node& child, const Rect& place) const;

  Insets padding;
  Vec2 gap;
  Vec2 minSize;
  bool honoursScale = false;
  bool fitsWidth = false;
  bool fitsHeight = false;
};

/// Left to right.
class Row : public LayoutGroup {
 protected:
  int ColumnCount(int childCount) const override { return childCount; }
};

/// Top to bottom. A child that stretches sideways gets the width between the paddings.
class Column : public LayoutGroup {
 public:
  Column() { alignment = {0.5f, 1}; }

 protected:
  int ColumnCount(int) const override { return 1; }
};

/// Rows of `columns` children each.
class Grid : public LayoutGroup {
 public:
  Grid() { alignment = {0.5f, 1}; }
  void Load(LayoutReader& in) override;

 protected:
  int ColumnCount(int childCount) const override {
    return isCompact && childCount < columns ? childCount : columns;
  }

 private:
  int columns = 1;
  /// Less than one row takes only the room that it needs.
  bool isCompact = false;
};

}  // namespace qingya
