#pragma once

#include <string>
#include <vector>

namespace qingya {

struct dujie_Info;

/// The numbers of one tribulation: the battle power that serves as its hit points, the breakthrough progress,
/// and the rewards that are only paid to a survivor.
class Tribulation {
 public:
  static constexpr int kFullProgress = 100;

  explicit Tribulation(int battlePower = 0) : maxPower(battlePower), power(battlePower) {}

  /// The first node of a realm's story; null when it has none.
  static const dujie_Info* StartNode(int realm);
  /// Which of `count` strikes hit. The last one always does, after two near misses.
  static std::vector<bool> DrawStrikes(int count, int hitCount);
  static int DamagePerHit(int total, int hitCount);

  int Power() const { return power; }
  float PowerFraction() const;
  bool IsDead() const { return power <= 0; }
  bool IsPowerLow() const;
  void ChangePower(int change);
  /// Raises the maximum by a fifth and returns that amount, for the caller to heal.
  int RaiseMaxPower();

  int Progress() const { return exp; }
  void AddProgress(int num);
  /// How well it went, from 1 to 3.
  int Quality() const;

  /// Adds the node's progress and keeps its rewards for later.
  void Pass(const dujie_Info& node);
  void PayRewards() const;

 private:
  int maxPower;
  int power;
  int exp = 0;
  std::vector<std::vector<std::string>> awardList;
};

}  // namespace qingya
