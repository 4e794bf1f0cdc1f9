/*
 * Animates the figures of the opening and lets the player drag cards onto them. A `StartDramaItem`
 * moves its picture with the pointer and, when let go, passes the end of the drag on to what lies
 * beneath. A `DramaGuideRole` there reveals itself if the card bears its own `roleName`, then
 * empties the card and stops further drags. Taps and blows are set off from outside and played
 * through `DramaRoleAnim`.
 */
#include "growth/screens/DramaGuideRole.h"

#include "platform/AudioManager.h"

namespace qingya {
namespace {

constexpr float kSlideSeconds = 0.25f;

DramaRoleName ReadRoleName(LayoutReader& in) {
  int number = 0;
  in.Read("roleName", number);
  return static_cast<DramaRoleName>(number);
}

}  // namespace

QINGYA_COMPONENT(DramaRoleAnim);
QINGYA_COMPONENT(DramaGuideRole);
QINGYA_COMPONENT(StartDramaItem);

void DramaRoleAnim::Load(LayoutReader& in) {
  in.Read("idleName", idleName);
  in.Read("attackName", attackName);
  in.Read("attack2Name", attack2Name);
  in.Read("cryName", cryName);
  // The layout keys count from 1, so `hit[0]` is read from `hit01` and `hit[6]` from `hit07`.
  for (std::size_t index = 0; index < hit.size(); ++index)
    in.Read(fmt::format("hit0{}", index + 1), hit[index]);
  anim = GetNode().GetComponentInChildren<SkeletonGraphic>();
  if (!anim) in.Fail("a DramaRoleAnim needs a SkeletonGraphic");
}

// The first play replaces the current clip and the others queue behind it. A `count` of 3 queues
// two more; 0 still plays once.
void DramaRoleAnim::Repeat(const std::string& clip, int count, const std::string& rest) {
  anim->SetAnimation(clip, false);
  for (int played = 1; played < count; ++played) anim->AddAnimation(clip, false);
  anim->AddAnimation(rest, true);
}

void DramaGuideRole::Load(LayoutReader& in) {
  QINGYA_FIND(in, role, roleFrame, shadow, role_Btn, pos);
  roleName = ReadRoleName(in);
  in.Read("isLeft", isLeft);
}

void DramaGuideRole::OnCreate() {
  role_Btn->onClick.Add(Bind(this, &DramaGuideRole::ClickRole));
  role_Btn->SetInteractable(false);
}

void DramaGuideRole::SetClickAction(Action action) {
  role_Btn->SetInteractable(true);
  clickAction = std::move(action);
}

void DramaGuideRole::ClickRole() {
  // The button is switched off before the action runs, so an action that calls `SetClickAction`
  // again leaves it switched on.
  role_Btn->SetInteractable(false);
  Take(clickAction)();
}

void DramaGuideRole::Hit(int count) {
  // The counter goes up first, so the first call plays `Hit1`. The third loops its clip and
  // ignores `count`, and from the fifth on nothing changes.
  switch (++hitCount) {
    case 1: return role->Hit1(count);
    case 2: return role->Hit2(count);
    case 3: return role->Hit3();
    case 4: return role->Hit4(count);
  }
}

void DramaGuideRole::OnPointer(PointerKind, const PointerEvent& event) {
  // The card is looked up from where the press began, as the pointer is now over the figure.
  auto* card = event.pressed ? event.pressed->GetComponentInParent<StartDramaItem>() : nullptr;
  if (!card || card->RoleName() != roleName) return;
  ShowRole();
  card->SetEmpty();
  card->DisableDrag();
}

void DramaGuideRole::ShowRole() {
  role->SetActive(true);
  shadow->SetActive(true);
  roleFrame->SetActive(false);
  showAction();
}

void StartDramaItem::Load(LayoutReader& in) {
  QINGYA_FIND(in, role, question, huang, lan, attackImage);
  roleName = ReadRoleName(in);
}

bool StartDramaItem::Handles(PointerKind kind) const {
  return kind == PointerKind::BeginDrag || kind == PointerKind::Drag || kind == PointerKind::EndDrag;
}

void StartDramaItem::OnPointer(PointerKind kind, const PointerEvent& event) {
  // `isDrag` is only asked at the start; from then on `isDraging` decides. Moves and releases
  // without an accepted start are ignored.
  if (kind == PointerKind::BeginDrag && isDrag) {
    startPos = role->Position();
    isDraging = true;
  }
  if (!isDraging) return;
  kind == PointerKind::EndDrag ? Drop(event) : role->SetWorldPosition(event.position);
}

void StartDramaItem::Drop(const PointerEvent& event) {
  // Cleared before the raycast, so an end of drag that came back to this card would be ignored.
  isDraging = false;
  UIManager::RaycastThrough(event, PointerKind::EndDrag);
  // The picture returns to its place after a hit as well as a miss; after a hit the figure has
  // already hidden it.
  role->SetPosition(startPos);
  AudioManager::Play("button");
}

void StartDramaItem::ShowQuestion() {
  question->SetActive(true);
  huang->SetActive(true);
  lan->SetActive(false);
  SetEmpty();
}

void StartDramaItem::ShowImage() {
  question->SetActive(false);
  attackImage->SetActive(true);
  // The picture slides from its place in the layout to the origin.
  Tweens::Move(attackImage, {}, kSlideSeconds);
}

}  // namespace qingya
