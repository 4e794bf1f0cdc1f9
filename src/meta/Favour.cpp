/*
 * Turns the favour saved for each person into hearts, and works out what videos and gifts add. The
 * sheets give gains in hearts, which FromHearts converts to points at 1000 a heart. Nothing here
 * raises the favour itself: the callers get an amount to add.
 */
#include "meta/Favour.h"

#include <algorithm>
#include <stdexcept>

#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"
#include "data/records/SavedRow.h"
#include "data/tables/ItemRows.h"
#include "data/tables/MetaRows.h"
#include "framework/FloatExtension.h"
#include "framework/StringExtension.h"

namespace qingya {
namespace {

constexpr int kGiftProp = 14;

int FromHearts(float hearts) { return FloatExtension::ToInt32(hearts * Favour::kPerHeart); }

GameItemPtr OwnedGift() { return GameDataManager::GetGameItem(GameItemType::Prop, kGiftProp); }

std::optional<int> GiftWorth() {
  const auto* row = FindSavedRow<prop_Info>(kGiftProp);
  if (!row) return {};
  try {
    return FromHearts(StringExtension::ToFloat(row->EffectParam2));
  } catch (const std::invalid_argument&) {
    Log::Error("the favour of a gift is no number: {}", row->EffectParam2);
    return {};
  }
}

}  // namespace

std::vector<const NPC_Info*> Favour::People(RoleType type) {
  return StaticData::GetInfoListWhere<NPC_Info>(
      [=](const NPC_Info& npc) { return static_cast<RoleType>(npc.Type) == type; });
}

float Favour::HeartFill(const NPC_Info& npc, int heart) {
  // With 2300 points, heart 1 gets 1300 and is clamped to full, heart 2 shows 0.3, and heart 3
  // gets -700 and stays empty.
  const int inHeart = NpcDataManager::GetNpcFeel(npc.ID) - heart * kPerHeart;
  return std::clamp(static_cast<float>(inHeart) / kPerHeart, 0.f, 1.f);
}

int Favour::OfVideo(const NPC_Info& npc) {
  const std::vector<float> gains = npc.Intimacies();
  // Negative favour counts as heart 0, which keeps the index valid. At 2300 points the gain is
  // `gains[2]`; past the end of the list a video is worth 0.
  const int heart = std::max(NpcDataManager::GetNpcFeel(npc.ID), 0) / kPerHeart;
  return heart < std::ssize(gains) ? FromHearts(gains[heart]) : 0;
}

bool Favour::HasGift() { return OwnedGift() != nullptr; }

std::optional<int> Favour::TakeGift() {
  const std::optional<int> worth = GiftWorth();
  // The worth is read before the gift is removed, so a missing row or a bad number costs the
  // player nothing.
  if (!worth || !GameDataManager::RemoveGameItem(OwnedGift())) return {};
  Log::Info("the gift is worth {} favour", *worth);
  return worth;
}

}  // namespace qingya
