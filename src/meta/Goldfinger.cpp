/*
 * Runs the shop of the current life and the tips of its merchant. Offers come from a random roll
 * at the player's realm and stay saved until they sell out or Reroll replaces them.
 */
#include "meta/Goldfinger.h"

#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/ShopRecords.h"
#include "engine/system/Random.h"
#include "life/GameItemManager.h"

namespace qingya {
namespace {

constexpr int kOffers = 5;

struct TipRange {
  int least, most;
  // Adding 1 makes `most` itself reachable, since the integer range leaves out its upper end.
  int Draw() const { return Random::Range(least, most + 1); }
};
constexpr TipRange kPlainTip{1, 5};
constexpr TipRange kLuckyTip{100, 199};
constexpr float kLuckyChance = 0.05f;

GameItemList Roll() {
  return GameItemManager::GetRandomGameItemList(kOffers, GameDataManager::Data().RoleLevelRealm());
}

}  // namespace

GameItemList Goldfinger::Offers() {
  if (IsSoldOut(GoldFingerDataManager::Data().shopItemInfos)) GoldFingerDataManager::SetShopItemInfo(Roll());
  return GoldFingerDataManager::Data().shopItemInfos;
}

bool Goldfinger::Reroll() {
  if (PlayerDataManager::Data().Atma < kRerollPrice) return false;
  // Rolled before the price is taken, so that an empty roll can still be dropped. That case
  // returns true as well, because false stands for too few crystals.
  GameItemList offers = Roll();
  if (!offers.empty() && PlayerDataManager::UseAtma(kRerollPrice)) {
    GoldFingerDataManager::SetShopItemInfo(std::move(offers));
  }
  return true;
}

int Goldfinger::PayMerchantTip() {
  int count = kPlainTip.Draw();
  // A lucky draw replaces the plain one and is not added to it: about one tap in twenty pays 100
  // to 199 instead of 1 to 5.
  if (Random::Range(0.f, 1.f) <= kLuckyChance) count = kLuckyTip.Draw();
  GameDataManager::AddFairyStone(AwardSourceType::Egg, count);
  return count;
}

}  // namespace qingya
