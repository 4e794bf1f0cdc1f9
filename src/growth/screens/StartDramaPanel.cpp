/*
 * Plays seven stages in turn from a queue of member functions. NextAction takes the next stage and
 * raises stageType, which selects the dialogue; the dialogue list that closes a stage calls
 * NextAction again, and an empty queue ends the scene. In the replay stages a tap leads through
 * StepUp, timed blows and StepBack to the closing lines. These stages share the finger and
 * attackerHome, so one attack has to be over before the next begins.
 */
#include "growth/screens/StartDramaPanel.h"

#include "growth/screens/DramaDialogue.h"
#include "growth/screens/DramaGuideRole.h"
#include "growth/screens/UIDramaGuidePopup.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

// The waits between the beats of a stage are its choreography, and stand where they are used.
constexpr float kMoveSeconds = 0.25f;
constexpr float kFingerSeconds = 1;
constexpr float kArrowSeconds = 1.5f;
constexpr float kOffScreenX = 800;
constexpr float kEntranceDistance = 300;
constexpr float kFirstAttackerScale = 0.8f;
constexpr Vec2 kFlooredBubblePos{72, 55};
constexpr int kHiddenFigures = 3;
constexpr int kFirstRevealStep = 3;
constexpr int kFirstLineStep = 6;
constexpr int kLastLineStep = 8;

Tween Move(NodeArg node, Vec2 to, float seconds = kMoveSeconds) {
  return Tweens::Move(node, to, seconds).SetEase(Ease::Linear);
}

Tween Scale(NodeArg node, float to, float seconds = kMoveSeconds) {
  return Tweens::Scale(node, to, seconds).SetEase(Ease::Linear);
}

Tween FillUp(Image& image, float seconds) {
  return Tweens::FillAmount(image, 1, seconds).SetEase(Ease::Linear);
}

/// Slides a node out to the left, lets `change` alter it, and brings it back in from the right.
void SlideOver(Node& node, const Action& change) {
  const float y = node.Position().y;
  // `change` runs while the node stands at x = -800, out of sight. The node then jumps to 800 and
  // slides in to x = 0, so this suits only nodes that rest there. It is held by reference and has
  // to outlive both moves.
  Move(node, {-kOffScreenX, y}).OnComplete([&node, y, change] {
    change();
    node.SetX(kOffScreenX);
    Move(node, {0, y});
  });
}

void StartHint(Node& pointer, const std::vector<Ref<Node>>& path, float seconds, LoopType type) {
  // A hint loops forever, so the old tween has to go before the pointer gets a new path.
  Tweens::Kill(pointer);
  pointer.SetActive(true);
  pointer.SetPosition(path.front()->Position());
  // Only the first and last nodes of the path matter; the pointer moves straight between them.
  Move(pointer, path.back()->Position(), seconds).SetLoops(Tween::kForever, type);
}

void EndHint(Node& pointer) {
  Tweens::Kill(pointer);
  pointer.SetActive(false);
}

}  // namespace

QINGYA_COMPONENT(StartDramaPanel);

void StartDramaPanel::Load(LayoutReader& in) {
  QINGYA_FIND(in, middleDown, rightDown, leftDown, player, rightUp, leftUp, leftItem, middleItem, rightItem);
  QINGYA_FIND(in, dialogueBg, titleText, title, group, hint, attackPos, ramaScenePanel, arrow, finger);
  QINGYA_FIND(in, explain, seal, skip, sealyellow, kpt, fall, blackAnim);
  QINGYA_FIND(in, arrowPath, dragHint, middleHint, rightHint, leftHint, sealHint, nightPlaces);
}

void StartDramaPanel::OnCreate() {
  dialogueBg->SetSpeakers({middleDown, rightDown, leftDown, player, rightUp, leftUp});
  explain->onClick.Add([] { UIManager::ShowAsynPopUp<UIDramaGuideDes>(); });
  seal->onClick.Add(Bind(this, &StartDramaPanel::Seal));
  skip->onClick.Add(Bind(dialogueBg.Get(), &DramaDialogue::SkipDialogue));
}

void StartDramaPanel::Init(Action onFinish) {
  DramaSceneBase::Init(std::move(onFinish));
  // NextAction raises this before each stage: Stage1 runs with 3, Stage2 with 4 and Stage7 with 9.
  // Adding or moving a stage therefore shifts the dialogue of those after it.
  stageType = static_cast<int>(DramaStageType::Start_2);
  stage = {&StartDramaPanel::Stage1, &StartDramaPanel::Stage2, &StartDramaPanel::Stage3,
           &StartDramaPanel::Stage4, &StartDramaPanel::Stage5, &StartDramaPanel::Stage6,
           &StartDramaPanel::Stage7};
  NextAction();
}

void StartDramaPanel::NextAction() {
  if (stage.empty()) return PlayFinish();
  ++stageType;
  const Step step = stage.front();
  // Leaves the queue before it runs, so that a NextAction from inside the stage reaches the
  // following one.
  stage.pop_front();
  (this->*step)();
}

void StartDramaPanel::Stage1() {
  for (const auto& card : {leftItem, middleItem, rightItem}) card->EnableDrag();
  for (const auto& figure : {middleDown, rightDown, leftDown}) {
    figure->SetShowRoleAction(Bind(this, &StartDramaPanel::DragFinsh));
  }
  StartHint(*arrow, arrowPath, kArrowSeconds, LoopType::Restart);
  StartFingerAnim(dragHint, LoopType::Restart);
}

void StartDramaPanel::DragFinsh() {
  EndHint(*arrow);
  EndFingerAnim();
  // Read before the increment, so the three reveals report steps 3, 4 and 5. The third brings the
  // count to 3 and lets the dialogue start.
  TrackOpening(kFirstRevealStep + revealedCount);
  if (++revealedCount < kHiddenFigures) return;
  // The counter lives in the lambda: finished lines report 6, 7 and 8, and further ones nothing.
  ShowDialogueList([step = kFirstLineStep]() mutable {
    if (step <= kLastLineStep) TrackOpening(step++);
  });
}

void StartDramaPanel::Stage2() {
  SlideOver(*title, [this] {
    hint->SetActive(false);
    titleText->SetText("重现你被羞辱的过程");
  });
  // The tap is offered once the cards are back, so that it cannot turn one that is about to be covered.
  SlideOver(*group, [this] {
    ShuffleCards();
    AwaitTap(*middleDown, middleHint, &StartDramaPanel::Stage2Click);
  });
}

void StartDramaPanel::ShuffleCards() {
  Node& left = leftItem->GetNode();
  Node& middle = middleItem->GetNode();
  Node& right = rightItem->GetNode();
  // Kept because the middle card moves first. The left, middle and right places then hold
  // middleItem, rightItem and leftItem, the order in which stages 2 to 4 turn them over.
  const Vec2 middlePlace = middle.Position();
  middle.SetPosition(left.Position());
  left.SetPosition(right.Position());
  right.SetPosition(middlePlace);
  for (const auto& card : {leftItem, middleItem, rightItem}) card->ShowQuestion();
}

void StartDramaPanel::Stage2Click() {
  TrackOpening(9);
  Scale(middleDown, kFirstAttackerScale);
  StepUp(*middleDown, *middleItem, [this] {
    AudioManager::Play("qj");
    middleDown->Attack(1);
    player->Hit(3);
    After(1, Bind(this, [this] {
            Scale(middleDown, 1);
            StepBack(*middleDown).OnComplete([this] {
              ShowDialogueList();
              rightUp->Cry();
              // This delay runs beside the dialogue and holds up neither the lines nor the next
              // stage.
              FillUp(*kpt, kMoveSeconds).SetDelay(10);
            });
          }));
  });
}

void StartDramaPanel::Stage3() {
  AwaitTap(*rightDown, rightHint, &StartDramaPanel::Stage3Click);
  TrackOpening(10);
}

void StartDramaPanel::Stage3Click() {
  TrackOpening(11);
  StepUp(*rightDown, *rightItem, [this] {
    const Action slap = Bind(this, [] { AudioManager::Play("eg"); });
    slap();
    rightDown->Attack(3);
    player->Hit(3);
    Every(0.5f, slap, 2);
    // The waits count from the arrival at the victim: the second attack comes at 1.8 s, its hit at
    // 1.8 + 0.35 = 2.15 s, and the line at 2.8 s. Lengthening one can make it overlap the next.
    After(1.8f, Bind(this, [this] {
            AudioManager::Play("jt");
            rightDown->Attack2();
            player->pos->SetPosition(kFlooredBubblePos);
            After(0.35f, Bind(this, [this] { player->Hit(1); }));
          }));
    const Action retire = [this] { StepBack(*rightDown).OnComplete([this] { ShowDialogueList(); }); };
    // Takes `retire` by value, since the local is gone when the timer fires.
    After(2.8f, Bind(this, [this, retire] { ShowNextDialogue(retire); }));
  });
}

void StartDramaPanel::Stage4() {
  AwaitTap(*leftDown, leftHint, &StartDramaPanel::Stage4Click);
  TrackOpening(12);
}

void StartDramaPanel::Stage4Click() {
  TrackOpening(13);
  StepUp(*leftDown, *leftItem, [this] {
    AudioManager::Play("jc");
    leftDown->Attack(3);
    player->Hit(3);
    // Mirrored while at the victim; the scale returns to 1 once the figure is home.
    leftDown->GetNode().SetScale({-1, 1});
    leftDown->isLeft = true;
    const Action retire = [this] {
      StepBack(*leftDown).OnComplete([this] {
        leftDown->GetNode().SetScale(1);
        ShowDialogueList();
      });
    };
    // Built back to front: the first line leads to the second, that one to the walk home, and the
    // walk to the closing lines.
    const Action secondLine = [this, retire] { ShowNextDialogue(retire); };
    After(1.5f, Bind(this, [this, secondLine] { ShowNextDialogue(secondLine); }));
  });
}

void StartDramaPanel::Stage5() {
  Node& newcomer = leftUp->GetNode();
  // Read before the shift, so the figure enters from 300 units to the right and stops at its
  // laid-out place.
  const Vec2 place = newcomer.Position();
  newcomer.SetActive(true);
  newcomer.SetX(place.x + kEntranceDistance);
  Move(newcomer, place).OnComplete([this] {
    ShowNextDialogue([this] { After(0.5f, Bind(this, [this] { ShowDialogueList(); })); });
  });
  TrackOpening(14);
}

void StartDramaPanel::Stage6() {
  leftUp->Attack(1);
  AudioManager::Play("npc12_attack");
  After(0.5f, Bind(this, &StartDramaPanel::ShowNight));
}

void StartDramaPanel::ShowNight() {
  ramaScenePanel->SetActive(true);
  blackAnim->SetAnimation("animation", true);
  rightUp->GetNode().SetPosition(nightPlaces.front()->Position());
  leftUp->GetNode().SetPosition(nightPlaces.back()->Position());
  const std::initializer_list<NodeArg> gone{skip, player, middleDown, rightDown, leftDown, kpt, fall, seal};
  for (const NodeArg& node : gone) node->SetActive(false);
  ShowDialogueList();
  TrackOpening(15);
  // Runs alongside the dialogue above. Its last line and the seal each call NextAction once: the
  // first to come takes the empty Stage7, the second finds the queue empty and finishes the scene.
  After(10, Bind(this, &StartDramaPanel::ShowSeal));
}

void StartDramaPanel::ShowSeal() {
  blackAnim->SetAnimation("animation2", true);
  fall->SetActive(true);
  fall->SetFillAmount(0);
  FillUp(*fall, 1);
  seal->SetActive(true);
  seal->GetNode().SetScale(0);
  // Waits the second that `fall` needs to fill, then grows for half a second.
  Scale(seal, 1, 0.5f).SetDelay(1).OnComplete([this] {
    // The seal can be pressed while it is still growing. Without this test the finger would then
    // start after Seal had already ended it.
    if (seal->IsInteractable()) StartFingerAnim(sealHint, LoopType::Yoyo);
  });
  TrackOpening(16);
}

void StartDramaPanel::Seal() {
  // Comes first so that a second tap cannot call NextAction again and finish the scene before its
  // last line.
  seal->SetInteractable(false);
  EndFingerAnim();
  AudioManager::Play("fy");
  FillUp(*sealyellow, 0.5f).OnComplete([this] { NextAction(); });
  TrackOpening(17);
}

void StartDramaPanel::AwaitTap(DramaGuideRole& attacker, const Path& path, Step click) {
  StartFingerAnim(path, LoopType::Yoyo);
  attacker.SetClickAction(Bind(this, click));
}

void StartDramaPanel::StepUp(DramaGuideRole& attacker, StartDramaItem& card, Action arrived) {
  EndFingerAnim();
  card.ShowImage();
  // One slot for all attackers: StepBack returns to the place stored by the latest StepUp.
  attackerHome = attacker.GetNode().Position();
  Move(attacker, attackPos->Position()).OnComplete(std::move(arrived));
}

Tween StartDramaPanel::StepBack(DramaGuideRole& attacker) { return Move(attacker, attackerHome); }

void StartDramaPanel::ShowNextDialogue(Action endAction) {
  dialogueBg->ShowNextDialogue(stageType, std::move(endAction));
}

// Hands control to the next stage after the last line, so each stage should reach this once.
void StartDramaPanel::ShowDialogueList(const Action& stepFinishAction) {
  dialogueBg->ShowDialogueList(stageType, Bind(this, &StartDramaPanel::NextAction), stepFinishAction);
}

void StartDramaPanel::StartFingerAnim(const Path& path, LoopType type) {
  StartHint(*finger, path, kFingerSeconds, type);
}

void StartDramaPanel::EndFingerAnim() { EndHint(*finger); }

}  // namespace qingya
