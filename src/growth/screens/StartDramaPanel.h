#pragma once

#include <deque>
#include <vector>

#include "framework/Panels.h"
#include "growth/screens/DramaSceneBase.h"

namespace qingya {

class DramaDialogue;
class DramaGuideRole;
class SkeletonGraphic;
class StartDramaItem;

/// The stages with a name. The numbers go on counting after these, and pick the lines of the sheet `plot`.
enum class DramaStageType { Null, Start_1, Start_2, Drag };

/// The scene of the opening that the player acts in: unmask three tormentors, replay the blow of each, hear
/// the sentence, and press the seal of rebirth. A stage ends with its last line.
class StartDramaPanel : public DramaSceneBase {
 public:
  void Init(Action onFinish) override;
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;

 private:
  /// The nodes that mark where a hint starts and where it moves to.
  using Path = std::vector<Ref<Node>>;
  using Step = void (StartDramaPanel::*)();

  void NextAction();
  void Stage1();
  void DragFinsh();
  void Stage2();
  void Stage2Click();
  void Stage3();
  void Stage3Click();
  void Stage4();
  void Stage4Click();
  void Stage5();
  void Stage6();
  /// Nothing happens; it waits for whichever comes later, the seal or the last line.
  void Stage7() {}
  void ShowNight();
  void ShowSeal();
  void Seal();

  void ShuffleCards();
  void AwaitTap(DramaGuideRole& attacker, const Path& path, Step click);
  /// Turns the card over and walks the attacker up to the victim.
  void StepUp(DramaGuideRole& attacker, StartDramaItem& card, Action arrived);
  Tween StepBack(DramaGuideRole& attacker);
  void ShowNextDialogue(Action endAction);
  void ShowDialogueList(const Action& stepFinishAction = {});
  void StartFingerAnim(const Path& path, LoopType type);
  void EndFingerAnim();

  Ref<DramaGuideRole> middleDown, rightDown, leftDown, player, rightUp, leftUp;
  Ref<StartDramaItem> leftItem, middleItem, rightItem;
  Ref<DramaDialogue> dialogueBg;
  Ref<TextExt> titleText;
  Ref<Node> title, group, hint, attackPos, ramaScenePanel, arrow, finger;
  Ref<ButtonExt> explain, seal, skip;
  Ref<Image> sealyellow, kpt, fall;
  Ref<SkeletonGraphic> blackAnim;
  Path arrowPath, dragHint, middleHint, rightHint, leftHint, sealHint;
  /// Where the two who stay behind stand in the dark.
  std::vector<Ref<Node>> nightPlaces;

  std::deque<Step> stage;
  int stageType = 0;
  int revealedCount = 0;
  Vec2 attackerHome;
};

}  // namespace qingya
