/*
 * Runs a merchant's popup around `RandShop`, which asks the subclass for wares and deals them into
 * the slots. `BeginVisit` calls it with the count at zero, and `RefreshItem` calls it again from a
 * video's callback until the limit is reached. `ShowAnim` moves only the stall's own parts; the
 * slots grow in by tweens that `RandShop` starts.
 */
#include "life/screens/MerchantStall.h"

#include <fmt/format.h>

#include "life/GameItemManager.h"
#include "life/screens/ShopItem.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr int kMostRefreshes = 3;
constexpr int kVideoFairyStones = 5000;

constexpr float kFadeInSeconds = 0.25f;
constexpr float kSlideDistance = 540;
constexpr float kSlideSeconds = 0.35f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kGrowStagger = 0.1f;

}  // namespace

void MerchantStall::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, title, frame, role, itemGroup, close, close2, addFairyStone, refresh, randomCountText,
              qualityProbability);
}

void MerchantStall::OnCreate() {
  close->onClick.Add(Bind(this, &MerchantStall::Hide));
  close2->onClick.Add(Bind(this, &MerchantStall::Hide));
  addFairyStone->onClick.Add(Bind(this, &MerchantStall::AddFairyStone));
  refresh->onClick.Add(Bind(this, &MerchantStall::RefreshItem));
}

void MerchantStall::ShowAnim() {
  UIBase::ShowAnim();
  // An entrance that was cut short must end first, or its parts would come to rest where it left them.
  entrance.Complete();
  entrance = Tween::Sequence(*this);
  const auto slideIn = [this](NodeArg part, float offset, float delay, Ease ease) {
    // The present position is taken as the resting place before the part is moved away. A part at
    // 100 starts at 640 with an offset of 540, or at -440 with -540, and slides back to 100.
    const float restY = part->Position().y;
    part->SetY(restY + offset);
    entrance.Insert(kFadeInSeconds + delay, Tweens::MoveY(part, restY, kSlideSeconds).SetEase(ease));
  };
  slideIn(role, kSlideDistance, 0, Ease::OutBounce);
  slideIn(title, kSlideDistance, 0.15f, Ease::OutBounce);
  slideIn(qualityProbability, -kSlideDistance, 0.3f, Ease::OutBack);
  slideIn(addFairyStone, -kSlideDistance, 0.4f, Ease::OutBack);
  slideIn(refresh, -kSlideDistance, 0.4f, Ease::OutBack);
}

void MerchantStall::BeginVisit() {
  randomCount = 0;
  RandShop();
}

void MerchantStall::RandShop() {
  randomCountText->SetText(fmt::format("{}/{}", randomCount, kMostRefreshes));
  const GameItemList wares = DrawWares();
  for (std::size_t i = 0; i < itemGroup.size(); ++i) {
    ShopItem& slot = *itemGroup[i];
    // Slots without a ware are hidden, and wares beyond the last slot are not shown.
    slot.SetActive(i < wares.size());
    if (i >= wares.size()) continue;
    slot.SetData(wares[i]);
    // Stops the growth left from an earlier offer, which would work against the new scale.
    Tweens::Kill(slot);
    slot.GetNode().SetScale(0);
    // The slots appear one after another: slot 0 starts after 0.25 s, slot 1 after 0.35 s, slot 2
    // after 0.45 s.
    Tweens::Scale(slot, 1, kGrowSeconds).SetDelay(kFadeInSeconds + i * kGrowStagger);
  }
}

void MerchantStall::RefreshItem() {
  if (randomCount >= kMostRefreshes) return UIManager::ShowMessage("刷新次数已达上限");
  SDKManager::ShowVideo(refreshVideo, Bind(this, [this] {
                          // Counted in the callback and not on the tap, so a refresh is used up
                          // only when new wares are dealt.
                          ++randomCount;
                          RandShop();
                        }));
}

void MerchantStall::AddFairyStone() {
  SDKManager::ShowVideo(fairyStoneVideo, [] {
    GameItemManager::AddGameItem(AwardSourceType::ShopAD, GameItemManager::FairyStones(kVideoFairyStones),
                                 true);
  });
}

}  // namespace qingya
