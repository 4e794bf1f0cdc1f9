/*
 * Holds the arithmetic of a tribulation: which strikes hit, what they cost, and how power and
 * progress change. Both numbers change by saturating addition and are then kept within bounds.
 * `Pass` counts a node's progress at once but only collects its reward, which waits for
 * `PayRewards`.
 */
#include "growth/Tribulation.h"

#include <algorithm>
#include <numeric>

#include "data/records/Saturate.h"
#include "data/tables/StaticData.h"
#include "data/tables/StoryRows.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "framework/FloatExtension.h"
#include "life/DramaManager.h"

namespace qingya {
namespace {

constexpr int kFinaleStrikes = 3;
constexpr int kGoodProgress = 85;
constexpr float kHealShare = 0.2f;
constexpr float kLowShare = 0.5f;

}  // namespace

const dujie_Info* Tribulation::StartNode(int realm) {
  return StaticData::GetInfoWhere<dujie_Info>([realm](const dujie_Info& row) { return row.Level == realm; });
}

// The last three strikes are fixed and hold one hit, so only `hitCount` - 1 are drawn among the
// others. With 8 strikes and 3 hits, two of the first five hit, and so does the eighth. A `count`
// below 3 still yields three strikes.
std::vector<bool> Tribulation::DrawStrikes(int count, int hitCount) {
  std::vector<bool> strikes(std::max(count - kFinaleStrikes, 0));
  std::vector<int> unchosen(strikes.size());
  std::iota(unchosen.begin(), unchosen.end(), 0);
  for (int hit = 1; hit < hitCount && !unchosen.empty(); ++hit) {
    const auto chosen = unchosen.begin() + Random::Range(0, static_cast<int>(unchosen.size()));
    strikes[*chosen] = true;
    // Removing the drawn index keeps a strike from being chosen twice.
    unchosen.erase(chosen);
  }
  strikes.insert(strikes.end(), {false, false, true});
  return strikes;
}

// `hitCount` must not be 0. A total of 100 over 4 hits costs 25 each.
int Tribulation::DamagePerHit(int total, int hitCount) {
  return FloatExtension::ToInt32(1.f / static_cast<float>(hitCount) * static_cast<float>(total));
}

float Tribulation::PowerFraction() const {
  return maxPower > 0 ? static_cast<float>(power) / static_cast<float>(maxPower) : 0;
}

bool Tribulation::IsPowerLow() const {
  return static_cast<float>(maxPower) * kLowShare >= static_cast<float>(power);
}

// Power stops at 0 but is not capped at `maxPower` here.
void Tribulation::ChangePower(int change) {
  AddSaturating(power, change);
  power = std::max(power, 0);
}

int Tribulation::RaiseMaxPower() {
  // The gain is taken from the old maximum: 500 gives 100 and becomes 600, with `power` untouched.
  const int gain = FloatExtension::ToInt32(static_cast<float>(maxPower) * kHealShare);
  AddSaturating(maxPower, gain);
  return gain;
}

void Tribulation::AddProgress(int num) {
  AddSaturating(exp, num);
  exp = std::clamp(exp, 0, kFullProgress);
}

int Tribulation::Quality() const {
  if (exp >= kFullProgress) return 3;
  return exp >= kGoodProgress ? 2 : 1;
}

void Tribulation::Pass(const dujie_Info& node) {
  Log::Info("增长突破进度{}", node.Upgrade);
  // `Upgrade` is a fraction of full progress, so 0.25 adds 25.
  AddProgress(FloatExtension::ToInt32(node.Upgrade * kFullProgress));
  awardList.push_back(node.Reward);
}

void Tribulation::PayRewards() const {
  for (const auto& reward : awardList) DramaManager::GetReward(reward, ',', true);
}

}  // namespace qingya
