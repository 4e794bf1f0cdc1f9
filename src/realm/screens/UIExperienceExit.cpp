/*
 * Handles the choice between leaving the run, staying in it and healing for a video.
 */
#include "realm/screens/UIExperienceExit.h"

#include "data/records/ExperienceData.h"
#include "life/screens/UIGame.h"
#include "realm/screens/UIExperience.h"

namespace qingya {

QINGYA_COMPONENT(UIExperienceExit);

void UIExperienceExit::Load(LayoutReader& in) {
  RealmNotice::Load(in);
  QINGYA_FIND(in, continueBtn, recover, exitBtn, close);
}

void UIExperienceExit::OnCreate() {
  exitBtn->onClick.Add(Bind(this, &UIExperienceExit::Exit));
  recover->onClick.Add(Bind(this, &UIExperienceExit::Recover));
  for (const auto& stay : {continueBtn, close}) stay->onClick.Add(Bind(this, &UIExperienceExit::Hide));
}

// The healing offer shows while exitRecover is not above 0, and AddExitRecover uses it up.
void UIExperienceExit::Refresh() { recover->SetActive(ExperienceGameDataManager::Data().exitRecover <= 0); }

void UIExperienceExit::Exit() {
  UIExperience::ExitExperience<UIGame>();
  Hide();
}

void UIExperienceExit::Recover() {
  HealForVideo(VideoType::secret_giveup_treat, [this] {
    // Counted in the callback rather than on the click, so a video that doesn't lead here leaves
    // the offer open.
    ExperienceGameDataManager::AddExitRecover();
    Hide();
  });
}

}  // namespace qingya
