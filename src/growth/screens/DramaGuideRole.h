#pragma once

#include <array>
#include <string>

#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/Panels.h"

namespace qingya {

/// The cast of the opening. The numbers are the speakers of the sheet `plot`.
enum class DramaRoleName { None, DianZhu, MoJi, YinYang, Player, LaoPo, PaoTui };

/// Plays the clips of one figure of the opening; its layout names them.
class DramaRoleAnim : public MonoBase {
 public:
  void Idle() { anim->SetAnimation(idleName, true); }
  void Cry() { anim->SetAnimation(cryName, true); }
  void Attack(int count) { Repeat(attackName, count, idleName); }
  void Attack2() { Repeat(attack2Name, 1, idleName); }
  void Hit1(int count) { Repeat(hit[0], count, hit[1]); }
  void Hit2(int count) { Repeat(hit[2], count, hit[3]); }
  void Hit3() { anim->SetAnimation(hit[4], true); }
  void Hit4(int count) { Repeat(hit[5], count, hit[6]); }
  void Load(LayoutReader& in) override;

 protected:
  void OnCreate() override { Idle(); }

 private:
  /// Plays `clip` so many times, and then loops `rest`.
  void Repeat(const std::string& clip, int count, const std::string& rest);

  Ref<SkeletonGraphic> anim;
  std::string idleName, attackName, attack2Name, cryName;
  std::array<std::string, 7> hit;
};

/// A figure of the opening. A hidden one is revealed by dropping its card on it.
class DramaGuideRole : public MonoBase {
 public:
  /// The figure answers one tap with it.
  void SetClickAction(Action action);
  void SetShowRoleAction(Action action) { showAction = std::move(action); }

  void Attack(int count) { role->Attack(count); }
  void Attack2() { role->Attack2(); }
  void Cry() { role->Cry(); }
  /// Each call leaves the figure worse off than the last.
  void Hit(int count);

  void Load(LayoutReader& in) override;
  bool Handles(PointerKind kind) const override { return kind == PointerKind::EndDrag; }
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

  /// Where its speech bubble starts, and whether that opens to the left.
  Ref<Node> pos;
  bool isLeft = false;

 protected:
  void OnCreate() override;

 private:
  void ClickRole();
  void ShowRole();

  DramaRoleName roleName = DramaRoleName::None;
  Ref<DramaRoleAnim> role;
  Ref<Node> roleFrame, shadow;
  Ref<Button> role_Btn;
  Action showAction;
  Action clickAction;
  int hitCount = 0;
};

/// A card of the opening. Its picture can be dragged onto a hidden figure; later it shows a blow.
class StartDramaItem : public MonoBase {
 public:
  DramaRoleName RoleName() const { return roleName; }
  void EnableDrag() { isDrag = true; }
  void DisableDrag() { isDrag = false; }
  void SetEmpty() { role->SetActive(false); }
  void ShowQuestion();
  void ShowImage();

  void Load(LayoutReader& in) override;
  bool Handles(PointerKind kind) const override;
  void OnPointer(PointerKind kind, const PointerEvent& event) override;

 private:
  void Drop(const PointerEvent& event);

  DramaRoleName roleName = DramaRoleName::None;
  Ref<Node> role, question, huang, lan, attackImage;
  Vec2 startPos;
  bool isDrag = false;
  bool isDraging = false;
};

}  // namespace qingya
