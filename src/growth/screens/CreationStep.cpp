/*
 * Runs the pages of the creation wizard. `Show` keeps the follow-up action and makes the first
 * offer, and `Next` runs that action once `StoreChoice` accepts. A `DealtStep` adds a hand of
 * cards: `count` says how many are open, and each deal shrinks the cards, swaps their contents
 * while hidden and grows them again.
 */
#include "growth/screens/CreationStep.h"

#include "data/records/HistoryData.h"
#include "growth/screens/RerollCounter.h"
#include "growth/screens/SecretTaps.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

/// The videos of a player's first lives are reported life by life.
constexpr int kLastReportedLife = 5;
constexpr std::int64_t kBonusSeconds = std::int64_t{3} * 60 * 60;
constexpr float kCardSeconds = 0.15f;
constexpr float kCardStaggerSeconds = 0.05f;

}  // namespace

void CreationStep::Load(LayoutReader& in) { QINGYA_FIND(in, next, increase, des); }

void CreationStep::OnCreate() { next->onClick.Add(Bind(this, &CreationStep::Next)); }

void CreationStep::Show(Action done) {
  nextAction = std::move(done);
  SetActive(true);
  Begin();
}

void CreationStep::Next() {
  // Without a pending action a press does nothing, and `StoreChoice` is not even asked.
  if (!nextAction || !StoreChoice()) return;
  // The last step stays in sight until the life screen has loaded.
  GetNode().inputMode = InputMode::Inert;
  SDKManager::TrackOnce("guide", tags.confirmed);
  Take(nextAction)();
}

void CreationStep::WatchVideo(IaaType purpose, const Action& success) const {
  const int lives = HistoryDataManager::Data().playCount;
  const std::string life =
      lives <= kLastReportedLife ? fmt::format("{}_{}", ToString(tags.video), lives) : "";
  SDKManager::ShowVideo(tags.video, success, ToString(purpose), life);
}

void CreationStep::BindRerolls(const Ref<RerollCounter>& counter, IaaType refillPurpose, Action reroll) {
  counter->reroll->onClick.Add(std::move(reroll));
  counter->refill->onClick.Add(Bind(this, [this, counter, refillPurpose] {
    // The refill is handed over as the video's success action, not run on the tap.
    WatchVideo(refillPurpose, Bind(counter.Get(), &RerollCounter::Refill));
  }));
}

void DealtStep::Load(LayoutReader& in) {
  CreationStep::Load(in);
  QINGYA_FIND(in, cardSlot, increaseName, increaseIcon, activated);
  // `BindBonus` puts the secret on the card at index `kOpenCards`, so a layout with four cards or
  // fewer is refused.
  if (CardCount() <= kOpenCards) in.Fail("a hand needs a fifth card");
}

void DealtStep::BindBonus(IaaType purpose) {
  // The time must be stored before `UpdateBonus` reads it, and `count` must be raised before the
  // new deal fills the cards.
  const Action openAll = Bind(this, [this] {
    SetBonusTime(TimeUtil::GetTimeStamp());
    UpdateBonus();
    Deal();
  });
  increase->onClick.Add(Bind(this, [this, purpose, openAll] { WatchVideo(purpose, openAll); }));
  Ref(cardSlot[kOpenCards]->GetComponentInChildren<SecretTaps>())->Arm(Bind(this, [this] {
    // Someone who taps a card that is open already means to pick it.
    if (count >= CardCount()) return;
    ++count;
    Deal();
  }));
}

// A stored time of 0 is ruled out before any seconds are counted. A running bonus opens every
// card, but an expired one does not lower `count` again.
void DealtStep::UpdateBonus() {
  const bool isRunning =
      BonusTime() != 0 &&
      TimeUtil::SecondsSince(BonusTime(), Bind(this, &DealtStep::SetBonusTime)) <= kBonusSeconds;
  increase->SetInteractable(!isRunning);
  increaseName->SetActive(!isRunning);
  increaseIcon->SetActive(!isRunning);
  activated->SetActive(isRunning);
  if (isRunning) count = CardCount();
}

// `dealing` stays set through both passes, so `IsDealing` holds until the cards are back at full
// size.
void DealtStep::Deal() {
  ScaleCards(0, Bind(this, [this] {
               UpdateGroup();
               ScaleCards(1, Bind(this, [this] { dealing = {}; }));
             }));
}

void DealtStep::ScaleCards(float to, Action done) {
  for (int i = 0; i < CardCount(); ++i) {
    Tweens::Kill(cardSlot[i]);
    Tweens::Scale(cardSlot[i], to, kCardSeconds).SetDelay(i * kCardStaggerSeconds);
  }
  CancelTimer(dealing);
  // The wait outlasts the last card. With six cards it ends at 0.45 s, while the last one starts
  // at 0.25 s and is done at 0.4 s.
  dealing = After(CardCount() * kCardStaggerSeconds + kCardSeconds, std::move(done));
}

}  // namespace qingya
