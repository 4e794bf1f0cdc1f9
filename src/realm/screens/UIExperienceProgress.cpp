/*
 * Draws the bless count as a bar and a row of pips, either at once or with the bar growing first.
 * Both take their value from Progress, so they cannot disagree about the cap.
 */
#include "realm/screens/UIExperienceProgress.h"

#include "data/records/ExperienceData.h"
#include "realm/RealmDraws.h"
#include "realm/screens/RealmIcons.h"

namespace qingya {
namespace {

constexpr float kGrowSeconds = 0.25f;

// Capped, so that a count above the need cannot stretch the bar past its full width.
int Progress() {
  return std::min(ExperienceGameDataManager::Data().blessTypeCount, SkillLottery::kBlessingsNeeded);
}

}  // namespace

QINGYA_COMPONENT(UIExperienceProgress);

void UIExperienceProgress::Load(LayoutReader& in) {
  QINGYA_FIND(in, skillIcon, progressBar, progressPos);
  // Measured before any resize, since every later width is a fraction of it.
  fullSize = progressBar->Size();
}

void UIExperienceProgress::UpdateProgress() {
  progressBar->SetSize(BarSize());
  UpdatePips();
  Loader().SetImageIcon(skillIcon, FactionIcon(ExperienceGameDataManager::Data().skillTypeID));
}

void UIExperienceProgress::UpProgress() {
  Tweens::Resize(progressBar, BarSize(), kGrowSeconds).OnComplete([this] { UpdatePips(); });
}

Vec2 UIExperienceProgress::BarSize() const {
  // The cast comes first, as an integer division would give 0 until the bar is full.
  return {static_cast<float>(Progress()) / SkillLottery::kBlessingsNeeded * fullSize.x, fullSize.y};
}

void UIExperienceProgress::UpdatePips() {
  for (int i = 0; i < std::ssize(progressPos); ++i) progressPos[i]->SetActive(i < Progress());
}

}  // namespace qingya
