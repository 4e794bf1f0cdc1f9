/*
 * Builds the map of a run, walks the role along it and plays the opening of a chest. Init loads
 * the columns asynchronously; the last to finish triggers the lines, and a frame later the role
 * appears and the map is ready. MoveNextNode ends the run, walks on or offers a choice, depending
 * on the ways out of the current place, and MoveEnd reports the node reached to ExperienceManager.
 * CleanMap drops the columns and clears isReady, which keeps a late MoveEnd silent. ShowBox,
 * OpenBox and CloseBox follow one another through timed callbacks and the item card's close
 * action.
 */
#include "realm/screens/UIExperienceMap.h"

#include "data/records/ExperienceData.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "framework/ObjectPool.h"
#include "life/screens/AwardItem.h"
#include "life/screens/SkeletonAnim.h"
#include "life/screens/UIEquipInfoPopup.h"
#include "life/screens/UIGame.h"
#include "platform/AudioManager.h"
#include "realm/ExperienceManager.h"
#include "realm/screens/UIExperience.h"

namespace qingya {
namespace {

constexpr float kBobHeight = 10;
constexpr float kBobSeconds = 1;
constexpr float kHopHeight = 30;
constexpr int kHalfHops = 4;
constexpr float kMoveSeconds = 0.6f;
constexpr float kPageDelay = 0.5f;
constexpr float kHealEffectScale = 0.75f;
constexpr float kBoxFadeSeconds = 0.25f;
constexpr float kItemDelay = 0.7f;
constexpr float kCardDelay = 1;

void SpawnEffect(const std::string& key, NodeArg parent, float scale) {
  ObjectPool::SpawnAsyn(key, parent, [scale](Node& effect) {
    // A pooled node may keep the position and scale of its last use, so both are set anew.
    effect.SetLocalPosition({});
    effect.SetScale(scale);
  });
}

}  // namespace

QINGYA_COMPONENT(UIExperienceMap);

void UIExperienceMap::Load(LayoutReader& in) {
  QINGYA_FIND(in, bg, hp, nodeColumnItem, line, role, roleIcon, box, lanPropIcon, redPropIcon, lanBoxOpen,
              redBoxOpen, scroll);
}

void UIExperienceMap::Init() {
  const ExperienceGameData& run = ExperienceGameDataManager::Data();
  Log::Info("秘境的ID:{}", run.id);
  Log::Info("地图的ID:{}", run.mapId);
  if (const auto* secret = StaticData::GetInfo<experience_Info>(run.id))
    Loader().SetImageIcon(bg, secret->BG);
  const auto* info = StaticData::GetInfo<experience_dt_Info>(run.mapId);
  // An unknown map id gives an empty NodeMap; with no columns to load, columnLoaded doesn't run
  // and the map doesn't become ready.
  nodeMap = info ? NodeMap(*info) : NodeMap();
  if (nodeMap.Columns().empty()) Log::Error("地图{}没有节点", run.mapId);
  place = {};
  initSucessCount = 0;
  scroll->Init(static_cast<int>(nodeMap.Columns().size()));

  const Action columnLoaded = Bind(this, [this] {
    if (++initSucessCount == nodeMap.Columns().size()) NodeInitFinish();
  });
  for (const std::vector<NodeMap::Cell>& cells : nodeMap.Columns()) {
    Loader().InstantiateObjectAsync<NodeColumnItem>("nodeColumnItem", nodeColumnItem,
                                                    [this, cells, columnLoaded](NodeColumnItem& column) {
                                                      // Stored before Init, because the last column's
                                                      // callback leads to NodeInitFinish, which needs the
                                                      // columns in the list.
                                                      nodeColumnItems.emplace_back(column);
                                                      column.Init(cells, columnLoaded);
                                                    });
  }
  UpdateHP();
}

void UIExperienceMap::CleanMap() {
  Loader().Clear();
  // The bobbing loops forever, so it has to be stopped by hand.
  Tweens::Kill(roleIcon);
  nodeColumnItems.clear();
  isReady = false;
}

void UIExperienceMap::NodeInitFinish() {
  // Node positions must be settled before the lines and the role are placed by them.
  GetNode().UpdateLayout();
  for (int column = 0; column < std::ssize(nodeMap.Columns()); ++column) {
    for (int row = 0; row < std::ssize(nodeMap.Columns()[column]); ++row) {
      for (const NodeMap::Place next : nodeMap.At({column, row}).nextNodex) LoadLine({column, row}, next);
    }
  }
  AfterFrames(1, Bind(this, &UIExperienceMap::UpdateRole));
}

void UIExperienceMap::LoadLine(NodeMap::Place from, NodeMap::Place to) {
  Loader().InstantiateObjectAsync<MapLine>("mapLine", line, [this, from, to](MapLine& way) {
    way.Init(NodeAt(to).IconPosition(), NodeAt(from).IconPosition());
    NodeAt(from).SetMapLine(way);
  });
}

void UIExperienceMap::UpdateRole() {
  // CleanMap may have run during the frame waited for.
  if (nodeColumnItems.empty()) return;
  role->SetWorldPosition(NodeAt(place).IconPosition());
  roleIcon->SetActive(true);
  Tweens::MoveY(roleIcon, kBobHeight, kBobSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
  isReady = true;
}

void UIExperienceMap::MoveNextNode() {
  if (!CanMove()) return;
  const std::vector<NodeMap::Place>& ways = nodeMap.At(place).nextNodex;
  if (ways.empty()) return UIExperience::ExitExperience<UIGame>();
  if (ways.size() == 1) return MoveNextNode(0);

  std::vector<std::string> codes;
  // The codes keep the order of nextNodex, so that an option's index is also the index of its way.
  for (const NodeMap::Place way : ways) codes.push_back(nodeMap.At(way).type);
  ExperienceManager::Instance().SetOption(std::move(codes));
  GetNode().GetComponentInParent<UIExperience>()->ContinueClick();
}

void UIExperienceMap::MoveNextNode(int selectIndex) {
  if (!CanMove()) return;
  const std::vector<NodeMap::Place>& ways = nodeMap.At(place).nextNodex;
  // A choice that matches no way is ignored.
  if (selectIndex < 0 || selectIndex >= std::ssize(ways)) return;
  // The line belongs to the node being left, so it is lit before place changes.
  if (MapLine* way = NodeAt(place).GetLint(selectIndex)) way->StartLightLineAnim();
  place = ways[selectIndex];
  isMoveing = true;

  const Vec2 target = role->Parent()->WorldToLocal(NodeAt(place).IconPosition());
  // The target is in local coordinates while Move works in those of Position, so the distance is
  // added to Position: with Position 40, local 100 and target 250 the role goes to 190.
  Tweens::Move(role, role->Position() + target - role->LocalPosition(), kMoveSeconds);
  // A half hop lasts 0.6 / 4 = 0.15 s, so two hops up and down fill the walk.
  Tweens::MoveY(roleIcon, kHopHeight, kMoveSeconds / kHalfHops)
      .SetEase(Ease::Linear)
      .SetLoops(kHalfHops, LoopType::Yoyo);
  scroll->MoveToPage(Bind(this, &UIExperienceMap::MoveEnd), place.column, kPageDelay);
}

void UIExperienceMap::MoveEnd() {
  isMoveing = false;
  if (isReady) ExperienceManager::Instance().SetType(nodeMap.At(place).type);
}

void UIExperienceMap::UpdateHP() {
  // At least 1, so that a maximum of 0 can't cause a division by zero; 30 of 120 fills 0.25 of the
  // bar.
  const int maxHp = std::max(ExperienceGameDataManager::GetMaxHp(), 1);
  hp->SetFillAmount(static_cast<float>(ExperienceGameDataManager::Data().hp) / maxHp);
}

void UIExperienceMap::ShowHpEffect() { SpawnEffect("mihuifu", role, kHealEffectScale); }

void UIExperienceMap::ShowBuffEffect() { SpawnEffect("nlhuifu", role, 1); }

void UIExperienceMap::ShowBox(const GameItemPtr& gameItem, bool isRed, bool isInKnapsack) {
  BoxAnim& chest = isRed ? *redBoxOpen : *lanBoxOpen;
  AwardItem& slot = isRed ? *redPropIcon : *lanPropIcon;
  box->SetActive(true);
  lanBoxOpen->SetActive(!isRed);
  redBoxOpen->SetActive(isRed);
  chest.Idle();
  slot.SetActive(false);
  box->SetAlpha(0);
  Tweens::Fade(box, 1, kBoxFadeSeconds).OnComplete([=, this, &chest, &slot] {
    OpenBox(chest, slot, gameItem, isInKnapsack);
  });
}

void UIExperienceMap::OpenBox(BoxAnim& chest, AwardItem& slot, const GameItemPtr& gameItem,
                              bool isInKnapsack) {
  chest.Open({});
  slot.SetData(gameItem);
  slot.SetName(false);
  // Both delays count from the opening: the item shows after 0.7 s and its card is asked for after
  // 1 s.
  After(kItemDelay, Bind(&slot, [&slot] {
          AudioManager::Play("box");
          slot.SetActive(true);
        }));
  const Callback<UIEquipInfoPopup&> fillCard = Bind(this, [=, this](UIEquipInfoPopup& card) {
    // Set first: a card that cannot show its item closes at once, and an open chest holds the log.
    card.SetCloseAction(Bind(this, &UIExperienceMap::CloseBox));
    card.Init(gameItem, !isInKnapsack, true);
  });
  After(kCardDelay, Bind(this, [fillCard] { UIManager::ShowAsynPopUp<UIEquipInfoPopup>(fillCard); }));
}

void UIExperienceMap::CloseBox() {
  // The box is switched off after the fade, not before, so that the fade can be seen.
  Tweens::Fade(box, 0, kBoxFadeSeconds).OnComplete([this] { box->SetActive(false); });
}

}  // namespace qingya
