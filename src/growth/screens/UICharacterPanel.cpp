/*
 * Draws a portrait and a set of natures, lets the player redraw them, and saves the result. A
 * portrait is settled in roleImage before anything is shown; SpinReel then only leads up to it,
 * and ShowLooks passes it to the parent UIRoleCreation. Natures go into randomList, from which
 * ToggleSelect takes the selected one. StoreChoice saves what these two paths have left in
 * roleImage and selectInfo.
 */
#include "growth/screens/UICharacterPanel.h"

#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/StaticData.h"
#include "growth/CreationTexts.h"
#include "growth/screens/CreationCards.h"
#include "growth/screens/RerollCounter.h"
#include "growth/screens/SecretTaps.h"
#include "growth/screens/UIRoleCreation.h"
#include "life/screens/UILotteryPopup.h"

namespace qingya {
namespace {

constexpr float kSecretRollSeconds = 2;

// Null stands for a missing portrait as well as a missing tier row, so callers need one test.
const face_1_Info* TierOf(const roleImage_Info* portrait) {
  return portrait ? StaticData::GetInfo<face_1_Info>(portrait->Type) : nullptr;
}

}  // namespace

QINGYA_COMPONENT(UICharacterPanel);

void UICharacterPanel::Load(LayoutReader& in) {
  DealtStep::Load(in);
  QINGYA_FIND(in, characterGroup, randomRole, randomCharacter, goodRandomRole, face, egg);
}

void UICharacterPanel::OnCreate() {
  DealtStep::OnCreate();
  for (int i = 0; i < std::ssize(characterGroup); ++i)
    characterGroup[i]->InitIndex(i, Bind(this, &UICharacterPanel::ToggleSelect));
  BindRerolls(randomRole, IaaType::appearance_looks_addtimes, Bind(this, &UICharacterPanel::RandomRoleClick));
  BindRerolls(randomCharacter, IaaType::appearance_nature_addtimes,
              Bind(this, &UICharacterPanel::RandomCharacterClick));
  BindBonus(IaaType::appearance_nature_option);
  goodRandomRole->onClick.Add(Bind(this, [this] {
    WatchVideo(IaaType::appearance_random, Bind(this, &UICharacterPanel::GoodRandomRole));
  }));
  face->Arm(Bind(this, &UICharacterPanel::HitFace));
}

void UICharacterPanel::Begin() {
  UpdateBonus();
  RandomRole(Reveal::AtOnce);
  RandomCharacter();
}

bool UICharacterPanel::StoreChoice() {
  // A tap secret set off less than 2 s ago would otherwise redraw the portrait after its looks
  // were saved.
  CancelTimer(secretRoll);
  // Saves the ID of the tier, not of the portrait; with no portrait the stored value stays as it
  // was.
  if (const face_1_Info* tier = TierOf(roleImage)) GameDataManager::SetLooks(tier->ID);
  if (selectInfo) {
    GameDataManager::SetCharacterId(selectInfo->ID);
    GameDataManager::SetCharacter(selectInfo->Justice);
  }
  return true;
}

std::int64_t UICharacterPanel::BonusTime() const {
  return RoleCreationDataManager::Data().CharacterCountTime;
}

void UICharacterPanel::SetBonusTime(std::int64_t time) {
  RoleCreationDataManager::SetCharacterCountTime(time);
}

void UICharacterPanel::RandomRole(Reveal reveal) {
  // Only this draw consults `pity`; the one earned by a video does not.
  roleImage = CreationDraws::DrawPortrait(&face_1_Info::Random, pity.Roll());
  reveal == Reveal::OnReel ? SpinReel(&face_1_Info::Random) : ShowLooks();
}

void UICharacterPanel::RandomRoleClick() {
  randomRole->Spend();
  RandomRole(Reveal::OnReel);
}

void UICharacterPanel::GoodRandomRole() {
  roleImage = CreationDraws::DrawPortrait(&face_1_Info::Beauty);
  SpinReel(&face_1_Info::Beauty);
}

void UICharacterPanel::HitFace() {
  egg->SetActive(true);
  // Calls RandomRole directly, without Spend, so this roll costs none of the counted ones.
  secretRoll = After(kSecretRollSeconds, Bind(this, [this] {
                       egg->SetActive(false);
                       RandomRole(Reveal::OnReel);
                     }));
}

void UICharacterPanel::SpinReel(CreationDraws::TierColumn odds) {
  if (!roleImage) return ShowLooks();
  const auto reel = CreationDraws::DrawReel(*roleImage);
  // With fewer than two portraits there is nothing to spin, so the result appears at once.
  if (reel.size() < 2) return ShowLooks();
  const Action finish = Bind(this, &UICharacterPanel::ShowLooks);
  UIManager::ShowAsynPopUp<UILotteryPopup>([reel, finish, odds](UILotteryPopup& popup) {
    // Passes the last index, 19 for a reel of 20, so the drawn portrait has to stand at the end.
    // ShowLooks shows roleImage whatever the reel does.
    popup.Init(reel, static_cast<int>(reel.size()) - 1, finish);
    // Uses the column of the draw itself, so the popup's weights match it.
    popup.UpdateQuality(CreationDraws::TierWeights(odds));
  });
}

void UICharacterPanel::ShowLooks() {
  const face_1_Info* tier = TierOf(roleImage);
  if (!tier) return Log::Error("roleImage has no portrait to draw");
  GetNode().GetComponentInParent<UIRoleCreation>()->SetRole(roleImage->Name, tier->Stage, tier->Icon);
}

void UICharacterPanel::RandomCharacter() {
  randomList = CreationDraws::DrawNatures(CardCount());
  characterGroup.front()->SetOn(true);
  // Reads randomList, so it has to follow the draw; before it, selectInfo would come from the
  // previous natures.
  ToggleSelect(0);
  Deal();
}

void UICharacterPanel::RandomCharacterClick() {
  // Tested before Spend, so a click during the deal costs no re-roll.
  if (IsDealing()) return;
  randomCharacter->Spend();
  RandomCharacter();
}

void UICharacterPanel::UpdateGroup() {
  for (int i = 0; i < std::ssize(characterGroup); ++i) characterGroup[i]->SetData(Offer(randomList, i));
}

void UICharacterPanel::ToggleSelect(int index) {
  selectInfo = Offer(randomList, index);
  // Without an offer at this index the description is emptied, and StoreChoice saves no nature.
  des->SetText(selectInfo ? CreationTexts::Describe(*selectInfo) : "");
}

}  // namespace qingya
