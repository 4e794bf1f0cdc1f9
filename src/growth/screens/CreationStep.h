#pragma once

#include <cstdint>
#include <vector>

#include "framework/Panels.h"
#include "platform/VideoType.h"

namespace qingya {

class RerollCounter;

/// One page of the creation wizard: the player chooses, confirms once, and the choice goes into the records.
class CreationStep : public MonoBase {
 public:
  /// `done` runs when the choice has been stored.
  void Show(Action done);
  void Load(LayoutReader& in) override;

 protected:
  /// What the step is called in analytics.
  struct Tags {
    VideoType video;
    const char* confirmed;
  };

  explicit CreationStep(Tags stepTags) : tags(stepTags) {}

  /// Makes the first offer.
  virtual void Begin() = 0;
  /// False when the choice is not complete, and the step must stay.
  virtual bool StoreChoice() = 0;

  void OnCreate() override;
  void WatchVideo(IaaType purpose, const Action& success) const;
  /// `reroll` spends a re-roll itself, unless it refuses.
  void BindRerolls(const Ref<RerollCounter>& counter, IaaType refillPurpose, Action reroll);

  Ref<ButtonExt> next, increase;
  Ref<TextExt> des;

 private:
  void Next();

  const Tags tags;
  Action nextAction;
};

/// A step that deals a hand of cards to pick one from. The cards after the fourth stay unknown, unless a
/// video has opened them for some hours or the player has found the fifth card's secret.
class DealtStep : public CreationStep {
 public:
  void Load(LayoutReader& in) override;

 protected:
  using CreationStep::CreationStep;

  /// When the last video opened every card; 0 for never.
  virtual std::int64_t BonusTime() const = 0;
  virtual void SetBonusTime(std::int64_t time) = 0;
  /// Puts the hand on the cards, at the moment when none can be seen.
  virtual void UpdateGroup() = 0;

  void BindBonus(IaaType purpose);
  void UpdateBonus();
  void Deal();
  bool IsDealing() const { return static_cast<bool>(dealing); }
  int CardCount() const { return static_cast<int>(cardSlot.size()); }

  /// What card `index` shows of a hand; null when it is unknown.
  template <class Row>
  const Row* Offer(const std::vector<const Row*>& hand, int index) const {
    return index < count && index < std::ssize(hand) ? hand[index] : nullptr;
  }

  void OnDisable() override { CancelTimer(dealing); }

 private:
  static constexpr int kOpenCards = 4;

  /// Scales the cards one after another, and then runs `done`.
  void ScaleCards(float to, Action done);

  std::vector<Ref<Node>> cardSlot;
  Ref<Node> increaseName, increaseIcon, activated;
  int count = kOpenCards;
  TimerTask dealing;
};

}  // namespace qingya
