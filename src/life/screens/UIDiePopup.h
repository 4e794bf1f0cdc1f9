#pragma once

#include "framework/Panels.h"
#include "meta/screens/UIRecordMainPanel.h"

namespace qingya {

struct Settlement;
enum class Standing;

/// The death screen. Its first showing settles the life and wipes it; the way on leads home.
class UIDiePopup : public UIBase {
 public:
  /// Wipes the current life, without a settlement.
  static void GameOver();

  void Show() override;
  void Load(LayoutReader& in) override;

  Ref<ButtonExt> again;

 protected:
  void OnCreate() override;

 private:
  void ShowCharacter();
  void ShowSettlement(const Settlement& settlement);
  void ShowStanding(Standing standing, const Ref<Image>& arrow, TextExt& verdict, const char* better,
                    const char* worse);
  void DoubleGet();
  void Again();

  Ref<ButtonExt> double_Btn, dramaRecord;
  Ref<Image> levelImage, ageIndicate, battleIndicate, levelIndicate, role, levelFrame;
  Ref<TextExt> looks, fightingText, age, level, battle, ageIndicateText, battleIndicateText,
      levelIndicateText, count, soulStone, evaluate;

  /// The life as it ended, for the record: the settlement wipes the life itself.
  LifeStory endedLife;
  /// What this death has paid.
  int soul = 0;
  bool isSettled = false;
  bool isLeaving = false;
};

}  // namespace qingya
