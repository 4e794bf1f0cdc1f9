#pragma once

#include <string>
#include <vector>

#include "framework/Panels.h"
#include "realm/NodeMap.h"

// The pieces that the map of an expedition is put together from.

namespace qingya {

/// The way between two nodes. It lights up when it is walked.
class MapLine : public MonoBase {
 public:
  /// Both ends are canvas points.
  void Init(Vec2 originPos, Vec2 endPos);
  void StartLightLineAnim();
  void Load(LayoutReader& in) override;

 private:
  Ref<Node> light;
};

/// One cell of a column, with the lines that lead on from it.
class MapNode : public MonoBase {
 public:
  /// An empty code is an empty slot.
  void Init(const std::string& type);
  Vec2 IconPosition() const { return icon->GetNode().WorldPosition(); }
  void SetMapLine(MapLine& line) { lineList.emplace_back(line); }
  /// The line to a successor, or null.
  MapLine* GetLint(int index) const { return index < std::ssize(lineList) ? lineList[index].Get() : nullptr; }
  void Load(LayoutReader& in) override;

 private:
  Ref<Image> icon;
  std::vector<Ref<MapLine>> lineList;
};

class NodeColumnItem : public MonoBase {
 public:
  /// `success` runs when every cell has its node.
  void Init(const std::vector<NodeMap::Cell>& cells, const Action& success);
  MapNode& At(int row) const { return *nodeItems[row]; }

 private:
  std::vector<Ref<MapNode>> nodeItems;
};

/// Pages the strip: the first column belongs to its left end and the last to its right end.
class UIMapScroll : public MonoBase {
 public:
  void Init(int count) { pageCount = count; }
  /// Starts after `time` seconds.
  void MoveToPage(Action moveEnd, int index, float time);

 private:
  int pageCount = 0;
};

}  // namespace qingya
