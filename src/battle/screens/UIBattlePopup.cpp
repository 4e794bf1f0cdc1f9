/*
 * Runs the screen around a battle: `Init` fills in the skills and a background, starts the
 * `BattleManager` and, once the opening clip has had its time, tells it so. The manager sits on
 * the popup's own node and is fetched in `Load`, because `OnCreate` already binds the skip button
 * to it. The speed choice lives in the game data; the screen turns it into a global time scale,
 * which `Hide` and `OnDestroy` both put back to 1. Floating texts pass through a queue that a
 * timer empties one by one.
 */
#include "battle/screens/UIBattlePopup.h"

#include "battle/BattleManager.h"
#include "battle/screens/UIBattleSkillItem.h"
#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/RealmRows.h"
#include "data/tables/StaticData.h"
#include "framework/ObjectPool.h"
#include "framework/RandomExtension.h"
#include "framework/SkeletonAnimExtension.h"
#include "life/screens/UIFlutterText.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

constexpr float kStartAnimSeconds = 0.6f;
constexpr float kStartAnimFadeSeconds = 0.25f;
constexpr int kRoleSkillSlot = static_cast<int>(SkillPartType::Count);
constexpr int kFastTimeScale = 2;

constexpr float kBannerSweepSeconds = 0.22f;
constexpr float kBannerStaySeconds = 0.75f;

constexpr float kFlutterIntervalSeconds = 0.25f;
constexpr Vec2 kFlutterOffset{0, 0.5f * kCanvasUnitsPerWorldUnit};

/// Numbers rise large on the side that faces the opponent, and notes of several lines small on the other, so
/// that the two do not cover each other. A note starts with its last line above the fighter's head.
struct FlutterLane {
  int fontSize;
  // Along x towards the fighter's own side of the screen; a negative value leads to the middle. A
  // fighter at x = -200 gets numbers at -136 and notes at -292.
  float outward;
  float overHead;  ///< From the starting point up to the label's lower edge; 0 centres the label there.
};

constexpr FlutterLane kNumberLane{46, -64, 0};
constexpr FlutterLane kNoteLane{27, 92, 64};
/// The least room between a label and the side of the screen.
constexpr float kFlutterMargin = 24;

/// Green and yellow stand out against ink, red and blue against paper.
Color OutlineFor(Color text) { return text.g > 0.5f ? Palette::kInk : Palette::kCard; }

}  // namespace

QINGYA_COMPONENT(UIBattlePopup);

void UIBattlePopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, speedUp, skip, title, speed, skillGroup, playerProperty, enemyProperty, battleBg, controls,
              flutterParent, startAnim, animAnimSkeleton, roleSkillBanner, roleSkillName, roleSkillIcon);
  battleManager = GetNode().GetComponent<BattleManager>();
}

void UIBattlePopup::OnCreate() {
  speedUp->onClick.Add(Bind(this, &UIBattlePopup::SpeedUp));
  skip->onClick.Add(Bind(battleManager.Get(), &BattleManager::SkipBattle));
}

void UIBattlePopup::Show() {
  UIBase::Show();
  UpdateTimeScale();
  AudioManager::ChangeBGM("fight");
}

void UIBattlePopup::Hide() {
  Time::SetScale(1);
  AudioManager::ChangeBGM("game");
  // Unregistered first, because hiding may open what has been waiting, even the next battle.
  UIManager::Destroy<UIBattlePopup>();
  UIBase::Hide();
  ObjectPool::CleanAllObjPool();
}

// A change of screen may destroy the panel without hiding it.
void UIBattlePopup::OnDestroy() {
  Time::SetScale(1);
  UIBase::OnDestroy();
}

void UIBattlePopup::Init(const std::string& targetEnemy) {
  const int roleLevel = GameDataManager::Data().roleLevel;
  if (const auto* row = StaticData::GetInfo<F_Level_Info>(roleLevel)) {
    return Init(BattleInfoData(*row), targetEnemy);
  }
  Log::Error("the role level {} has no battle level", roleLevel);
  battleManager->SkipBattle();
}

void UIBattlePopup::Init(const F_Level_mj_Info& mj_Info, const std::string& targetEnemy) {
  Init(BattleInfoData(mj_Info), targetEnemy);
}

void UIBattlePopup::Init(const BattleInfoData& data, const std::string& targetEnemy) {
  // Checked before anything on the screen changes, so that a second call leaves the running fight
  // as it is.
  if (battleManager->HasBegun()) return Log::Info("a battle is already running");
  SkeletonAnimExtension::PlayAnim(*animAnimSkeleton, "animation", false);
  AudioManager::Play("fight_cf");
  UpdateSkill();
  UpdateMap(RandomExtension::PickOne(data.Map));
  battleManager->Init(data, targetEnemy);
  After(kStartAnimSeconds, Bind(battleManager.Get(), &BattleManager::UIAnimFinsh));
}

void UIBattlePopup::UpdateSkill() {
  const GameData& role = GameDataManager::Data();
  for (const GameItemPtr& item : role.knapsackData.GetEquipedSkill()) {
    const auto* row = StaticData::GetInfo<skill_Info>(item->id);
    // A type outside the part slots is passed over, so it can neither take the role skill's slot
    // nor index past the group. Slots that get no row stay vacant.
    if (row && row->type >= 0 && row->type < kRoleSkillSlot) skillGroup[row->type]->SetData(*row);
  }
  if (const auto* row = StaticData::GetInfo<role_skill_Info>(role.skillData.mainSkill)) {
    skillGroup[kRoleSkillSlot]->SetData(*row);
    roleSkillName->SetText(row->SkillName);
    Loader().SetImageIcon(roleSkillIcon, row->Icon);
  }
}

void UIBattlePopup::UpdateMap(int key) {
  const auto* row = StaticData::GetInfo<BattleMapBg_Info>(key);
  if (!row) return Log::Error("there is no battle background {}", key);
  Loader().SetImageIcon(battleBg, row->Map);
}

void UIBattlePopup::UpdateTitle(int boutCount, int boutCountMax) {
  title->SetText(fmt::format("第{}/{}回合", boutCount, boutCountMax));
}

void UIBattlePopup::UpdateSpiritRoot(SpiritRootType playerType, SpiritRootType enemyType) {
  for (const auto& [icon, root] : {std::pair(playerProperty, playerType), {enemyProperty, enemyType}}) {
    const auto* row = StaticData::GetInfo<element_Name_Info>(static_cast<int>(root));
    if (row) Loader().SetImageIcon(icon, row->Image);
  }
}

void UIBattlePopup::HideStartAnim() {
  Tweens::Fade(startAnim, 0, kStartAnimFadeSeconds).OnComplete([this] { startAnim->SetActive(false); });
}

void UIBattlePopup::AnnounceRoleSkill() {
  // A sweep still running would hide the banner on completion, in the middle of the new one. One
  // sweep takes 0.22 + 0.75 + 0.22 = 1.19 seconds.
  Tweens::Kill(roleSkillBanner);
  roleSkillBanner->SetActive(true);
  roleSkillBanner->SetX(-kCanvasSize.x);
  Tween::Sequence(*roleSkillBanner)
      .Append(Tweens::MoveX(roleSkillBanner, 0, kBannerSweepSeconds).SetEase(Ease::OutBack))
      .AppendInterval(kBannerStaySeconds)
      .Append(Tweens::MoveX(roleSkillBanner, kCanvasSize.x, kBannerSweepSeconds).SetEase(Ease::InQuad))
      .OnComplete([this] { roleSkillBanner->SetActive(false); });
}

void UIBattlePopup::SpeedUp() {
  GameDataManager::SetSpeedUp(!GameDataManager::Data().isSpeedUp);
  UpdateTimeScale();
}

void UIBattlePopup::UpdateTimeScale() {
  const int scale = GameDataManager::Data().isSpeedUp ? kFastTimeScale : 1;
  speed->SetText(fmt::format("X{}", scale));
  Time::SetScale(scale);
}

void UIBattlePopup::AddFlutterText(const std::string& des, Vec2 position, Color color) {
  desList.push_back({des, position, color});
  // True means that no timer is pending, so this text starts the chain at once; otherwise the
  // running chain will reach it.
  if (isCreatFlutterText) RestoreCreate();
}

void UIBattlePopup::RestoreCreate() {
  // Three texts added together appear at 0, 0.25 and 0.5 seconds. The call at 0.75 finds the queue
  // empty and marks the chain idle. Marking it idle together with the last text would let a new
  // one follow without the gap.
  isCreatFlutterText = desList.empty();
  if (isCreatFlutterText) return;
  CreateFlutterText(desList.front());
  desList.pop_front();
  After(kFlutterIntervalSeconds, Bind(this, &UIBattlePopup::RestoreCreate));
}

void UIBattlePopup::CreateFlutterText(const FlutterTextInfo& info) {
  const Rect screen = GetNode().WorldRect();
  // The entry leaves the queue as soon as this method returns, while the label may arrive later,
  // so the callback holds copies.
  ObjectPool::SpawnAsyn<UIFlutterText>(
      "UIFlutterTestItem", flutterParent, [info, screen](UIFlutterText& text) {
        const FlutterLane& lane = info.des.find('\n') == std::string::npos ? kNumberLane : kNoteLane;
        const Vec2 size = text.SizeOf(info.des, lane.fontSize);
        Vec2 at = info.pos + kFlutterOffset + Vec2{info.pos.x < 0 ? -lane.outward : lane.outward, 0};
        // `at` is the label's centre, hence half the height: a note 60 high is centred 94 above
        // the starting point, which puts its lower edge 64 above.
        if (lane.overHead > 0) at.y += lane.overHead + size.y / 2;
        // How far the centre may lie from the middle of the screen. On a screen 720 wide and
        // centred on 0, a label of 200 has 360 - 24 - 100 = 236, so a note meant for -292 lands at
        // -236. A label too wide for the screen gets 0 and is centred; a negative room would give
        // `std::clamp` crossed bounds, which is undefined.
        const float room = std::max(screen.Size().x / 2 - kFlutterMargin - size.x / 2, 0.0f);
        at.x = std::clamp(at.x, screen.Center().x - room, screen.Center().x + room);
        text.GetNode().SetWorldPosition(at);
        text.text_co->SetEffectColor(OutlineFor(info.color));
        text.Show(info.des, lane.fontSize, info.color);
      });
}

}  // namespace qingya
