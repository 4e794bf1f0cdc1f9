/*
 * Runs the system screen and pays for taps on the merchant. A tap goes through ClickMerchant,
 * Throw and Land: the first uses up one of `clickCount` and adds to `stonesInFlight`, the last
 * takes it off again and pays. Hide settles stones that have not landed, so a counted tap is paid
 * even if the screen closes early.
 */
#include "meta/screens/UIGoldfinger.h"

#include "data/records/GuideData.h"
#include "data/records/LifeFlagRecords.h"
#include "engine/system/Random.h"
#include "framework/ObjectPool.h"
#include "framework/PointerEventExtension.h"
#include "life/BoxManager.h"
#include "life/GameItemManager.h"
#include "life/Main.h"
#include "life/screens/UIFlutterText.h"
#include "life/screens/UIGame.h"
#include "meta/Goldfinger.h"
#include "meta/screens/Merchant.h"
#include "meta/screens/UIGoldfingerShopPanel.h"
#include "meta/screens/UITaskPanel.h"

namespace qingya {
namespace {

constexpr char kStonePool[] = "fairyItem";
constexpr char kGainPool[] = "UIFlutterTestItem_FairyStone";

// A stone's arc, measured from the merchant.
constexpr Vec2 kThrowFrom{0, -25};
constexpr int kThrowNearest = 200;
constexpr int kThrowFarthest = 399;
constexpr float kThrowHeight = 200;
constexpr float kThrowSeconds = 0.5f;

}  // namespace

QINGYA_COMPONENT(UIGoldfinger);

void UIGoldfinger::Load(LayoutReader& in) {
  FramedScreen::Load(in);
  QINGYA_FIND(in, shop, task, merchant);
}

void UIGoldfinger::OnStart() {
  // After a lost expedition the popup with its loot lies over what the guide points at.
  UIManager::AddNullPopAction(Bind(this, [this] {
    // The queued action may run after the screen has been hidden, and the guide would then point
    // at nothing visible.
    if (isHide) return;
    EventSystem::Broadcast(Const::Event_SystemStoreGuide, static_cast<int>(GuideType::SystemStoreGuide));
  }));
  if (Main::kIsEgg)
    AddPointerEventLingger(merchant, PointerKind::Click, Bind(this, &UIGoldfinger::ClickMerchant));
}

void UIGoldfinger::Refresh() {
  shop->UpdateUI();
  task->UpdateUI();
}

void UIGoldfinger::Hide() {
  // With 3 stones in flight this pays three times and leaves 0, which tells a late Land not to pay
  // again.
  for (; stonesInFlight > 0; --stonesInFlight) Goldfinger::PayMerchantTip();
  task->Hide();
  UIBase::Hide();
  ObjectPool::CleanPool(kStonePool);
  ObjectPool::CleanPool(kGainPool);
}

void UIGoldfinger::Close() { UIManager::ShowAsyn<UIGame>(); }

void UIGoldfinger::SwayAward() {
  if (EggDataManager::Data().isSwayGet) return;
  const GameItemPtr item = BoxManager::GetBoxGameItem(BoxAwardType::Equip);
  // The flag is set only after the item has been added, so a failed attempt can be repeated.
  if (item && GameItemManager::AddGameItem(AwardSourceType::Egg, item, true))
    EggDataManager::SetSwayGet(true);
}

void UIGoldfinger::ClickMerchant() {
  if (clickCount == 0) return merchant->ShowText("你都把我晃晕了，下次轮回再找我要灵石吧！");
  --clickCount;
  // Counted before the stone has spawned, so closing the screen in between still pays for it.
  ++stonesInFlight;
  ObjectPool::SpawnAsyn(kStonePool, this, Bind(this, &UIGoldfinger::Throw));
}

void UIGoldfinger::Throw(Node& stone) {
  const Vec2 origin = merchant->GetNode().LocalPosition();
  // The upper bound is exclusive, so the distance runs from 200 to 399.
  const int distance = Random::Range(kThrowNearest, kThrowFarthest + 1);
  stone.SetLocalPosition(origin + kThrowFrom);
  Tweens::MoveX(stone, origin.x + distance, kThrowSeconds).SetEase(Ease::Linear);
  // Rises for 0.25 s and falls back for 0.25 s, ending together with the 0.5 s sideways move.
  Tweens::MoveY(stone, origin.y + kThrowHeight, kThrowSeconds / 2)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([this, &stone] { Land(stone); });
}

void UIGoldfinger::Land(Node& stone) {
  ObjectPool::Unspawn(stone);
  // Closing the screen has paid for it already.
  if (stonesInFlight == 0) return;
  --stonesInFlight;
  const int count = Goldfinger::PayMerchantTip();
  // The position is copied now, because the stone is back in the pool and may be thrown again
  // before the text appears.
  ObjectPool::SpawnAsyn<UIFlutterText>(kGainPool, this,
                                       [count, at = stone.LocalPosition()](UIFlutterText& text) {
                                         text.GetNode().SetLocalPosition(at);
                                         text.Show(fmt::format("+{}", count));
                                       });
}

}  // namespace qingya
