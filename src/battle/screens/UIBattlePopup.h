#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/records/SpiritRootData.h"
#include "framework/Panels.h"

namespace qingya {

class BattleManager;
class SkeletonGraphic;
class UIBattleSkillItem;
struct BattleInfoData;
struct F_Level_mj_Info;

/// The battle screen, and the only way into a battle: open it as a popup and call one `Init`. It carries the
/// `BattleManager` and both fighters, and destroys itself with them when it is hidden.
class UIBattlePopup : public UIBase {
 public:
  /// A battle of the life. See `DrawEnemy` for the target.
  void Init(const std::string& targetEnemy = {});
  /// A battle in a secret realm.
  void Init(const F_Level_mj_Info& mj_Info, const std::string& targetEnemy);

  void Show() override;
  void Hide() override;
  void Load(LayoutReader& in) override;

  // For the battle.
  void UpdateTitle(int boutCount, int boutCountMax);
  void UpdateSpiritRoot(SpiritRootType playerType, SpiritRootType enemyType);
  void HideStartAnim();
  /// Sweeps the role skill's banner across the sky.
  void AnnounceRoleSkill();
  /// The battle is decided, so there is nothing left to skip or to look up.
  void LockControls() { controls->inputMode = InputMode::Inert; }
  /// Texts that come in a burst appear one after another, so that each can be read.
  void AddFlutterText(const std::string& des, Vec2 position, Color color);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  struct FlutterTextInfo {
    std::string des;
    Vec2 pos;
    Color color;
  };

  void Init(const BattleInfoData& data, const std::string& targetEnemy);
  void UpdateSkill();
  void UpdateMap(int key);
  void SpeedUp();
  void UpdateTimeScale();
  void RestoreCreate();
  void CreateFlutterText(const FlutterTextInfo& info);

  Ref<BattleManager> battleManager;
  Ref<ButtonExt> speedUp, skip;
  Ref<TextExt> title, speed, roleSkillName;
  /// By `SkillPartType`, and then the role skill.
  std::vector<Ref<UIBattleSkillItem>> skillGroup;
  Ref<Image> playerProperty, enemyProperty, battleBg, roleSkillIcon;
  Ref<Node> controls, flutterParent, startAnim, roleSkillBanner;
  Ref<SkeletonGraphic> animAnimSkeleton;
  std::deque<FlutterTextInfo> desList;
  bool isCreatFlutterText = true;
};

}  // namespace qingya
