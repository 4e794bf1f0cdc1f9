/*
 * Ends or rescues a run after a lost battle. Leaving goes through UIExperience::ExitExperience to
 * UIGame or to UIGoldfinger, with the same failure text for both; Revive heals for a video and
 * keeps the run going.
 */
#include "realm/screens/UIExperienceFail.h"

#include "data/records/ExperienceData.h"
#include "life/DramaManager.h"
#include "life/screens/UIGame.h"
#include "meta/screens/UIGoldfinger.h"
#include "realm/ExperienceManager.h"
#include "realm/screens/UIExperience.h"
#include "realm/screens/UIExperiencePopup.h"

namespace qingya {
namespace {

constexpr int kBossDifficulty = 2;
constexpr char kFailureText[] =
    "<color=red>非常遗憾，秘境挑战失败！\r\n【建议：继续主线剧情，提升战斗力后，再次挑战】</color>";

}  // namespace

QINGYA_COMPONENT(UIExperienceFail);

void UIExperienceFail::Load(LayoutReader& in) {
  RealmNotice::Load(in);
  QINGYA_FIND(in, start, systemBtn, close, revive);
}

void UIExperienceFail::OnCreate() {
  for (const auto& leave : {start, close}) leave->onClick.Add(Bind(this, &UIExperienceFail::LeaveTo<UIGame>));
  systemBtn->onClick.Add(Bind(this, &UIExperienceFail::OpenSystem));
  revive->onClick.Add(Bind(this, &UIExperienceFail::Revive));
}

// A recoverCount above 0 means the revive has been used, so the button is gone.
void UIExperienceFail::Refresh() { revive->SetActive(ExperienceGameDataManager::Data().recoverCount <= 0); }

template <class Screen>
void UIExperienceFail::LeaveTo() {
  UIExperience::ExitExperience<Screen>();
  DramaManager::ShowText(kFailureText);
  Hide();
}

void UIExperienceFail::OpenSystem() {
  LeaveTo<UIGoldfinger>();
  UIManager::HideUI<UIExperiencePopup>();
}

void UIExperienceFail::Revive() {
  HealForVideo(VideoType::secret_defeat_revive, [this] {
    ExperienceGameDataManager::AddRecover();
    Hide();
    // Only a boss battle, difficulty 2, is fought again; after a normal or elite defeat the notice
    // simply closes.
    if (difficulty == kBossDifficulty) ExperienceManager::Instance().RepeatLastBattle();
  });
}

}  // namespace qingya
