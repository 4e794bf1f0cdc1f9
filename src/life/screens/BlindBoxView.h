#pragma once

#include "data/records/GameItemData.h"
#include "framework/Panels.h"

namespace qingya {

class AwardItem;
class BoxAnim;
class BoxBgAnim;

/// The blind box on the life screen. It fills with the story, and keeps its prize until the player has dealt
/// with it.
class BlindBoxView : public MonoBase {
 public:
  /// False while no bracket is in force.
  static bool IsFull();

  /// Leaves the very first opening to the tutorial.
  void TryOpenBox();
  /// Draws a prize, or shows the one that still waits.
  void OpenBox();

  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OpenBoxClick();
  void UpdateBox();
  void PlayOpening(const GameItemPtr& prize);
  void SetPrize(const GameItemPtr& prize, bool isVisible);

  Ref<ButtonExt> boxFrame;
  Ref<Node> box, boxLiang;
  Ref<BoxAnim> boxOpen;
  Ref<BoxBgAnim> standbyAnim;
  Ref<AwardItem> propIcon;
  Ref<Image> boxProgressImage;
  Ref<TextExt> boxProgressText;
  bool isOpenBoxing = false;
};

}  // namespace qingya
