#pragma once

#include <vector>

#include "data/records/GameItemData.h"
#include "realm/screens/MapPieces.h"

namespace qingya {

class AwardItem;
class BoxAnim;

/// The map of an expedition with the character on it, the run's hit points, and the opening of a chest.
class UIExperienceMap : public MonoBase {
 public:
  /// Builds the run's map. Nothing moves until all of it has loaded.
  void Init();
  void CleanMap();

  /// Takes the only way on, offers a junction where there are several, and leaves where there is none.
  void MoveNextNode();
  /// Takes one of a junction's ways, counted from 0.
  void MoveNextNode(int selectIndex);

  void UpdateHP();
  void ShowHpEffect();
  void ShowBuffEffect();

  /// Opens a chest and then the item's card, on which an item that `isInKnapsack` can be worn or sold.
  void ShowBox(const GameItemPtr& gameItem, bool isRed, bool isInKnapsack);
  bool IsShowingBox() const { return box->IsActive(); }

  void Load(LayoutReader& in) override;

 private:
  MapNode& NodeAt(NodeMap::Place at) const { return nodeColumnItems[at.column]->At(at.row); }
  bool CanMove() const { return isReady && !isMoveing; }
  void NodeInitFinish();
  void LoadLine(NodeMap::Place from, NodeMap::Place to);
  void UpdateRole();
  void MoveEnd();
  void OpenBox(BoxAnim& chest, AwardItem& slot, const GameItemPtr& gameItem, bool isInKnapsack);
  void CloseBox();

  Ref<Image> bg, hp;
  Ref<Node> nodeColumnItem, line, role, roleIcon, box;
  Ref<AwardItem> lanPropIcon, redPropIcon;
  Ref<BoxAnim> lanBoxOpen, redBoxOpen;
  Ref<UIMapScroll> scroll;
  std::vector<Ref<NodeColumnItem>> nodeColumnItems;

  NodeMap nodeMap;
  NodeMap::Place place;
  std::size_t initSucessCount = 0;
  bool isReady = false;
  bool isMoveing = false;
};

}  // namespace qingya
