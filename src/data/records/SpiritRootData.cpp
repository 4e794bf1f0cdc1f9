/*
 * Ties each element to its field in one switch, through which Get and Add go, and MaxType by way
 * of Get.
 */
#include "data/records/SpiritRootData.h"

#include "data/records/Saturate.h"

namespace qingya {
namespace {

int SpiritRootData::*FieldOf(SpiritRootType type) {
  switch (type) {
    case SpiritRootType::Jin: return &SpiritRootData::jin;
    case SpiritRootType::Mu: return &SpiritRootData::mu;
    case SpiritRootType::Shui: return &SpiritRootData::shui;
    case SpiritRootType::Huo: return &SpiritRootData::huo;
    case SpiritRootType::Tu: return &SpiritRootData::tu;
    default: return nullptr;
  }
}

}  // namespace

SpiritRootType SpiritRootData::MaxType() const {
  // With every root at 0 this answers Jin, not Null, because max_element keeps the first of equals
  // and Null is not in the list.
  return *std::ranges::max_element(kSpiritRootTypes, {}, [this](SpiritRootType type) { return Get(type); });
}

int SpiritRootData::Get(SpiritRootType type) const {
  const auto field = FieldOf(type);
  return field ? this->*field : 0;
}

void SpiritRootData::Add(SpiritRootType type, int amount) {
  if (const auto field = FieldOf(type)) AddSaturating(this->*field, amount);
}

}  // namespace qingya
