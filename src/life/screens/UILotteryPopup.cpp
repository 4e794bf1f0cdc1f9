/*
 * Plays a spin whose result is fixed beforehand. The public entry points turn their lists into
 * slot entries, and the shared setup requests two identical groups of slots, which arrive
 * asynchronously. Once the last has arrived, a pause leads to the run, the run to the flash, and
 * the flash through another pause to the caller's action and the closing. One timer and one tween
 * carry this chain, so stopping them ends it at whatever stage it has reached, and the action then
 * does not run.
 */
#include "life/screens/UILotteryPopup.h"

#include <cmath>

#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "life/screens/QualityOddsBar.h"

namespace qingya {
namespace {

/// A slot and the gap after it.
constexpr float kSlotPitch = 175.5f + 12;
/// From the reel's left edge to the mark between the pointers.
constexpr float kStopX = 375;
/// A shorter list is shown twice, so that a group always spans the reel.
constexpr int kFewestSingleEntries = 5;

constexpr float kPauseSeconds = 1;
/// Each takes one second, before the easing of the whole run.
constexpr int kLaps = 3;
constexpr int kSwingsPerSecond = 10;
constexpr float kSwingDegrees = 45;

constexpr float kFlashAlpha = 0.4f;
constexpr float kFlashSeconds = 0.2f;
// Counts single fades, not full blinks: 5 of 0.2 seconds fill the one-second pause before the
// popup closes.
constexpr int kFlashes = 5;

/// The last stretch of the run, from a lap's end to the stop.
struct FinalLeg {
  float distance;
  float seconds;

  FinalLeg(int targetIndex, float width) {
    const float targetX = (static_cast<float>(targetIndex) + 0.5f) * kSlotPitch;
    // The first slots lie before the mark, and the reel never runs backwards.
    const bool needsAnotherLap = targetX < kStopX;
    // With 6 slots a group is 1125 wide. Target 2 has its middle at 468.75, so 93.75 remains,
    // covered in about 0.42 seconds. Target 0 lies at 93.75, before the mark, and takes 843.75 in
    // a full second. Either way the leg stays shorter than one group and is slower than a lap.
    distance = targetX - kStopX + (needsAnotherLap ? width : 0);
    seconds = needsAnotherLap ? 1 : targetX / width;
  }

  /// An even number, so that the pointers end at rest.
  int Swings() const { return static_cast<int>(seconds * kSwingsPerSecond) / 2 * 2; }
};

}  // namespace

QINGYA_COMPONENT(UILotteryItem);
QINGYA_COMPONENT(UILotteryPopup);

void UILotteryItem::SetData(const LotteryData& data) {
  SetIcon(data.icon);
  name->SetText(data.name);
  SetName(!data.name.empty());
  SetBG(data.quality);
}

void UILotteryItem::Flash() {
  Tweens::Fade(bg, kFlashAlpha, kFlashSeconds).SetLoops(kFlashes, LoopType::Yoyo);
}

void UILotteryPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, itemGroupLeft, itemGroupRigth, pointerUp, pointerDown, luck, image, bless, gameItemtitle,
              odds);
}

template <class Entry>
void UILotteryPopup::SetUp(Node& shownTitle, const std::vector<Entry>& entries, int target, Action finish) {
  if (entries.size() < 2) return Hide();
  // What is left of an earlier run must go first, because `AddSlot` starts the reel on an exact
  // count of slots.
  Stop();
  for (const Ref<Node>& title : {luck, image, bless, gameItemtitle})
    title->SetActive(title.Get() == &shownTitle);
  // Hidden for each new draw, which is why the odds can only be set after `Init`.
  odds->SetActive(false);
  finshAction = std::move(finish);
  targetIndex = target;

  const int entryCount = static_cast<int>(entries.size());
  // Three entries give 6 slots per group; `targetIndex` still points into the first copy.
  count = entryCount < kFewestSingleEntries ? 2 * entryCount : entryCount;
  for (const Ref<Node>& group : {itemGroupLeft, itemGroupRigth}) {
    for (int i = 0; i < count; ++i) {
      // The entry is captured by value, since the caller's list may be gone by the time the slot
      // arrives.
      const auto arrived = [this, entry = entries[i % entryCount]](UILotteryItem& slot) {
        slot.SetData(entry);
        AddSlot(slot);
      };
      Loader().InstantiateObjectAsync<UILotteryItem>("UILotteryItem", group, arrived);
    }
  }
  PlaceReel(0, 0);
}

void UILotteryPopup::Init(const std::vector<const roleImage_Info*>& list, int target, Action finish) {
  const auto tiers = StaticData::GetInfoList<face_1_Info>();
  std::vector<LotteryData> entries;
  for (const roleImage_Info* row : list) {
    // `Type` counts from 1. One outside the tiers gets an empty name instead of reading past the
    // rows.
    const bool hasTier = row->Type >= 1 && row->Type <= std::ssize(tiers);
    entries.push_back({row->Hand, hasTier ? tiers[row->Type - 1]->Stage : std::string(), row->Type});
  }
  SetUp(*image, entries, target, std::move(finish));
}

void UILotteryPopup::InitLuck(const std::vector<const luckInfo_Info*>& list, int target, Action finish) {
  std::vector<LotteryData> entries;
  for (const luckInfo_Info* row : list) entries.push_back({row->Icon, row->Name, row->ID});
  SetUp(*luck, entries, target, std::move(finish));
}

void UILotteryPopup::Init(const GameItemList& list, int target, Action finish, bool isMj) {
  SetUp(isMj ? *bless : *gameItemtitle, list, target, std::move(finish));
}

void UILotteryPopup::UpdateQuality(const std::vector<float>& probability) {
  odds->SetActive(true);
  odds->SetOdds(probability, QualityOddsBar::Digits::OneDecimal);
}

void UILotteryPopup::AddSlot(UILotteryItem& slot) {
  slots.emplace_back(slot);
  // Both groups must be complete, or the reel would run with gaps.
  if (std::ssize(slots) == 2 * std::ptrdiff_t{count})
    pause = After(kPauseSeconds, Bind(this, &UILotteryPopup::Move));
}

float UILotteryPopup::Width() const { return kSlotPitch * static_cast<float>(count); }

void UILotteryPopup::Move() {
  const FinalLeg leg(targetIndex, Width());
  const float seconds = kLaps + leg.seconds;
  const auto step = [this, leg](float time) {
    const float legDone = std::max(time - kLaps, 0.f) / leg.seconds;
    // `time` is the eased value, not the clock. Each whole unit sets the row back by one group,
    // which does not show because both groups hold the same entries. After the laps, the leg is
    // measured from such a reset.
    const float distance = time < kLaps ? std::fmod(time, 1.f) * Width() : legDone * leg.distance;
    const float swings = time < kLaps ? time * kSwingsPerSecond : legDone * static_cast<float>(leg.Swings());
    // A swing is one way, out or back: 0.5 gives 22.5 degrees, 1 gives 45 and 2 gives 0 again. The
    // laps make 30 swings, so the last leg also begins at rest.
    PlaceReel(distance, kSwingDegrees * (1 - std::abs(std::fmod(swings, 2.f) - 1)));
  };
  motion = Tweens::Value(*this, 0, seconds, seconds, step).SetEase(Ease::InOutCubic).OnComplete([this] {
    Flash();
  });
}

void UILotteryPopup::PlaceReel(float distance, float swingDegrees) {
  itemGroupLeft->SetX(-distance);
  // One group's length behind the left one, so it fills the space that the left one leaves.
  itemGroupRigth->SetX(Width() - distance);
  pointerUp->SetRotation(-swingDegrees);
  pointerDown->SetRotation(180 + swingDegrees);
}

void UILotteryPopup::Flash() {
  for (int i = 0; i < std::ssize(slots); ++i) {
    // Marks the target in both groups, as either copy may be under the pointers: with 6 slots per
    // group and target 2, these are slots 2 and 8.
    if (i % count == targetIndex) slots[i]->Flash();
  }
  pause = After(kPauseSeconds, Bind(this, &UILotteryPopup::EndMove));
}

void UILotteryPopup::EndMove() {
  Take(finshAction)();
  Hide();
}

void UILotteryPopup::Hide() {
  UIBase::Hide();
  // The teardown waits until the base class has marked the popup as hidden.
  if (isHide) Stop();
}

void UILotteryPopup::Stop() {
  motion.Kill();
  CancelTimer(pause);
  Loader().Clear();
  slots.clear();
}

}  // namespace qingya
