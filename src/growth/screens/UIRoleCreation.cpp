/*
 * Leads through the three panels of character creation, then builds the life and opens its screen.
 * Each panel receives Next as its continuation, and index, which only grows, decides what Next
 * does. Changes of the portrait run beside this sequence through SetRole. Hiding the wizard
 * destroys it.
 */
#include "growth/screens/UIRoleCreation.h"

#include "data/records/HistoryData.h"
#include "data/records/LifeFlagRecords.h"
#include "data/tables/StaticData.h"
#include "framework/ToggleExt.h"
#include "growth/CreationTexts.h"
#include "growth/NewLife.h"
#include "growth/screens/UICharacterPanel.h"
#include "growth/screens/UIFatePanel.h"
#include "growth/screens/UISpiritRootPanel.h"
#include "life/Main.h"
#include "life/screens/UIDramaLife.h"
#include "life/screens/UIGame.h"
#include "platform/AudioManager.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

// The values also serve as positions in stageGroup.
enum Step { kLooks, kFates, kRoots, kDone };

constexpr float kSlideDistance = 750;
constexpr float kSlideSeconds = 0.25f;
constexpr float kPortraitRise = 20;
constexpr int kLastReportedLife = 20;

}  // namespace

QINGYA_COMPONENT(UIRoleCreation);

void UIRoleCreation::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, characterPanel, fatePanel, spiritRootPanel, stageGroup, levelFrame, role, looks, lifeBtn);
}

void UIRoleCreation::OnCreate() { lifeBtn->onClick.Add(OpenLife); }

void UIRoleCreation::OpenLife() { UIManager::ShowAsynPopUp<UIDramaLife>(); }

void UIRoleCreation::Show() {
  UIBase::Show();
  // Showing a wizard that is already under way must not push it on by a step.
  if (index == kLooks) Next();
  AudioManager::ChangeBGM("create");
  SDKManager::TrackOnce("guide", "guide_18");
}

void UIRoleCreation::Hide() {
  UIBase::Hide();
  UIManager::Destroy<UIRoleCreation>();
}

void UIRoleCreation::Next() {
  const Action next = Bind(this, &UIRoleCreation::Next);
  if (index < std::ssize(stageGroup)) stageGroup[index]->SetOn(true);
  // The index is raised before the case runs, so a panel that calls back at once already finds the
  // following step.
  switch (index++) {
    case kLooks: characterPanel->Show(next); break;
    case kFates:
      characterPanel->SetActive(false);
      fatePanel->Show(next);
      role->GetNode().SetY(role->GetNode().Position().y + kPortraitRise);
      break;
    case kRoots:
      fatePanel->SetActive(false);
      spiritRootPanel->Show(next);
      break;
    case kDone: StartGame(); break;
  }
}

void UIRoleCreation::SetRole(const std::string& portrait, const std::string& des, const std::string& frame) {
  looks->SetText(des);
  Loader().SetImageIcon(levelFrame, frame);
  // The first portrait has no predecessor that would need to slide out.
  if (!role->GetSprite()) return ShowRole(portrait);
  Tweens::Kill(role);
  // The old portrait leaves to -750, and only then is the new one requested.
  Tweens::MoveX(role, -kSlideDistance, kSlideSeconds).OnComplete([this, portrait] { ShowRole(portrait); });
}

void UIRoleCreation::ShowRole(const std::string& portrait) {
  // The jump to the right edge waits for the image; done earlier, it would bring the old portrait
  // back into view from that side.
  Loader().SetImageIcon(role, portrait, Bind(this, [this] {
                          role->GetNode().SetX(kSlideDistance);
                          Tweens::MoveX(role, 0, kSlideSeconds);
                        }));
}

void UIRoleCreation::StartGame() {
  NewLife::Build(characterPanel->PortraitId());
  // Life 20 is still reported, as turn_times_20, and life 21 no longer is.
  if (const int lives = HistoryDataManager::Data().playCount; lives <= kLastReportedLife)
    SDKManager::TrackOnce("lv", fmt::format("turn_times_{}", lives));
  if (Main::kIsEgg) EggDataManager::ResetForNewLife();

  const auto* hiddenFate = StaticData::GetInfo<fate_Info>(spiritRootPanel->FateId());
  // The callback runs later, so it captures the table row and does not depend on the wizard. The
  // row is null when the lookup finds no hidden fate, and nothing is announced then.
  UIManager::ShowAsyn<UIGame>([hiddenFate](UIGame& life) {
    if (hiddenFate) life.CreateDramaItem(CreationTexts::Announce(*hiddenFate), {}, {}, DramaType::main);
  });
}

}  // namespace qingya
