/*
 * Wires the buttons of the healing offer so that healing and declining both end in Exit, which
 * starts the stored action and then hides the notice.
 */
#include "realm/screens/UIExperienceRecover.h"

namespace qingya {

QINGYA_COMPONENT(UIExperienceRecover);

void UIExperienceRecover::Load(LayoutReader& in) {
  RealmNotice::Load(in);
  QINGYA_FIND(in, recover, exitBtn, close);
}

void UIExperienceRecover::OnCreate() {
  recover->onClick.Add(Bind(this, &UIExperienceRecover::Recover));
  exitBtn->onClick.Add(Bind(this, &UIExperienceRecover::Exit));
  close->onClick.Add(Bind(this, &UIExperienceRecover::Exit));
}

void UIExperienceRecover::Recover() {
  // Exit is passed on as the callback, not called here.
  HealForVideo(VideoType::secret_treat_get, Bind(this, &UIExperienceRecover::Exit));
}

void UIExperienceRecover::Exit() {
  Take(continueAction)();
  Hide();
}

}  // namespace qingya
