/*
 * Fills a realm's card and takes the player from it into a run. Init sets the texts, the lock and
 * the video mark, and starts loading the boss model the first time; SetSelected then decides
 * between the description and the go button. Go leads, past the weakness warning if needed, to
 * StartEnter, which picks a map and settles the free challenge or the video. Enter then begins the
 * run and switches screens.
 */
#include "realm/screens/UIExperienceItem.h"

#include "battle/screens/BattleRoleAnim.h"
#include "data/records/ExperienceData.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "life/screens/UISwitch.h"
#include "platform/SDKManager.h"
#include "realm/screens/UIExperience.h"
#include "realm/screens/UIExperienceFighting.h"
#include "realm/screens/UIExperiencePopup.h"

namespace qingya {
namespace {

constexpr float kSlideStartX = 650;
constexpr float kSlideSeconds = 0.25f;
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

QINGYA_COMPONENT(UIExperienceItem);

void UIExperienceItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, bg, des, name, role, light, lockGo, ad, select, go);
}

void UIExperienceItem::OnCreate() {
  select->onClick.Add(Bind(this, &UIExperienceItem::Click));
  go->onClick.Add(Bind(this, &UIExperienceItem::Go));
}

void UIExperienceItem::Init(const experience_Info& row, Callback<UIExperienceItem&> onSelect) {
  const bool isNew = !info;
  info = &row;
  selectAction = std::move(onSelect);
  terms = RealmEntry::TermsOf(row);
  // A later Init refreshes the terms but keeps the boss from the first one, so a card must stay
  // with its realm.
  if (isNew) LoadBoss();
  lockGo->SetActive(terms.isLocked);
  name->SetText(fmt::format("{}（{}境）", row.Name, terms.levelName));
  des->SetText(row.Des);
  Loader().SetImageIcon(bg, row.ItemBG);
  UpdateVideoMark();
  UnSelect();
}

void UIExperienceItem::UpdateVideoMark() { ad->SetActive(!ExperienceDataManager::IsChallenge()); }

void UIExperienceItem::SlideIn(float delay) {
  Tweens::Kill(select);
  select->GetNode().SetX(kSlideStartX);
  Tweens::MoveX(select, 0, kSlideSeconds).SetDelay(delay);
}

void UIExperienceItem::SetSelected(bool isSelected) {
  // A locked card can be selected and lit, but keeps its description and gets no go button.
  const bool canGo = isSelected && !terms.isLocked;
  light->SetActive(isSelected);
  go->SetActive(canGo);
  des->SetActive(!canGo);
  UpdateRole();
}

void UIExperienceItem::LoadBoss() {
  const auto* monster = StaticData::GetInfo<F_monster_y_Info>(info->BossID);
  if (!monster) return;
  Loader().LoadObject(monster->ModelName, role, [this](Node& boss) {
    boss.SetLocalPosition({});
    bossAnim = boss.GetComponentInChildren<BattleRoleAnim>();
    // The model may come after the card was selected, so its look is brought up to date here.
    UpdateRole();
  });
}

void UIExperienceItem::UpdateRole() {
  if (!bossAnim) return;
  bossAnim->SetColor(terms.isLocked ? kLockedTint : Palette::kWhite);
  // The boss is animated while the go button shows, that is, on a selected and unlocked card.
  go->GetNode().IsActive() ? bossAnim->Recover() : bossAnim->StopAnim();
}

void UIExperienceItem::Click() {
  selectAction(*this);
  if (terms.isLocked) UIManager::ShowMessage(fmt::format("需要{}境界解锁", terms.levelName));
}

void UIExperienceItem::Go() {
  if (!RealmEntry::IsTooWeakFor(*info)) return StartEnter();
  UIManager::ShowAsynPopUp<UIExperienceFighting>(Bind(this, [this](UIExperienceFighting& warning) {
    warning.Init(Bind(this, &UIExperienceItem::StartEnter));
  }));
}

void UIExperienceItem::StartEnter() {
  // The map comes first, so that neither the free challenge nor a video is spent on nothing.
  const experience_dt_Info* map = RealmEntry::RandomMap(*info);
  if (!map) return;
  // UseCount returns true when a free challenge covers the entry; otherwise Enter waits for the
  // video.
  if (ExperienceDataManager::UseCount()) return Enter(*map);
  SDKManager::ShowVideo(VideoType::secret_enter_get, Bind(this, [this, map] { Enter(*map); }));
}

void UIExperienceItem::Enter(const experience_dt_Info& map) {
  // Comes before the switch, since UIExperience::Show builds its map from the run's data.
  RealmEntry::BeginRun(*info, map);
  UISwitch::ChangeTo<UIExperience>(UIManager::HideUI<UIExperiencePopup>);
}

}  // namespace qingya
