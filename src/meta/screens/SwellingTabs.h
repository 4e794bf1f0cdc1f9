#pragma once

#include "framework/Panels.h"
#include "framework/ToggleExt.h"

namespace qingya {

/// A tab that is larger while it is on.
class SwellingTab : public ToggleExt {
 protected:
  virtual void Magnify() = 0;
  virtual void Lessen() = 0;

  void OnStart() override;
  void ToggleChanged(bool isOn) override;
};

/// A tier of the draw shop.
class UISystemShopToggle : public SwellingTab {
 public:
  void Lock() { lock_image->SetActive(true); }
  void UnLock() { lock_image->SetActive(false); }
  void Load(LayoutReader& in) override;

 protected:
  void Magnify() override;
  void Lessen() override;

 private:
  void ScaleIcon(float scale);

  Ref<Node> icon, lock_image;
};

/// A level of achievements.
class UIHistoryTaskToggle : public SwellingTab {
 public:
  void Load(LayoutReader& in) override;

 protected:
  void Magnify() override;
  void Lessen() override;

 private:
  Ref<TextExt> text;
};

}  // namespace qingya
