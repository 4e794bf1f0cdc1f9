/*
 * Eases a scroll view towards one of a list of normalized page positions. OnUpdate does the
 * moving, except during a drag; MoveToPage and the end of a drag only choose the target. Where
 * there are indicators, OpenToggle goes through them, and the callback bound in OnStart leads back
 * to MoveToPage.
 */
#include "framework/widgets/UIScrollRect.h"

#include "engine/system/Time.h"
#include "engine/ui/LayoutReader.h"

namespace qingya {

QINGYA_COMPONENT(UIScrollRect);

void UIScrollRect::Load(LayoutReader& in) {
  scrollRect = GetNode().GetComponent<ScrollView>();
  int count = 2;
  in.Read("count", count);
  if (!scrollRect || count < 1) in.Fail("pages need a ScrollView on their node and a count of at least 1");
  in.Read("smoothing", smoothing);
  in.FindOptional("page", toggleArray);
  if (in.Read("pageArray", pageArray)) return;
  for (int page = 0; page < count - 1; ++page) pageArray.push_back(page * (1.f / (count - 1)));
  // A literal 1, because IsMaxRight compares exactly. Five pages give 0, 0.25, 0.5, 0.75 and 1; a
  // single page gives just 1, and the loop with its division is skipped.
  pageArray.push_back(1);
}

void UIScrollRect::OnStart() {
  for (int i = 0; i < std::ssize(toggleArray); ++i) {
    toggleArray[i]->InitIndex(i, Bind(this, &UIScrollRect::MoveToPage));
    if (toggleArray[i]->IsOn()) MoveToPage(i);
  }
}

void UIScrollRect::MoveToPage(int index) {
  targetHorizontalPosition = pageArray.at(index);
  changeAction();
}

void UIScrollRect::OpenToggle(int index) {
  toggleArray.empty() ? MoveToPage(index) : toggleArray.at(index)->SetOn(true);
}

void UIScrollRect::OnUpdate() {
  if (isDraging) return;
  // The clamp keeps a long frame from overshooting: with a smoothing of 4, a delta of 0.5 would
  // ask for a share of 2.
  const float share = std::clamp(Time::Delta() * smoothing, 0.f, 1.f);
  scrollRect->SetHorizontalPosition(
      Lerp(scrollRect->NormalizedPosition().x, targetHorizontalPosition, share));
}

void UIScrollRect::OnPointer(PointerKind kind, const PointerEvent&) {
  isDraging = kind == PointerKind::BeginDrag;
  if (isDraging) return;
  const float position = scrollRect->NormalizedPosition().x;
  const auto nearest =
      std::ranges::min_element(pageArray, {}, [=](float page) { return std::abs(page - position); });
  const int index = static_cast<int>(nearest - pageArray.begin());
  // Set here too, so that the snap does not depend on the toggle: after a drag that ends on its
  // starting page, that toggle may already be on.
  targetHorizontalPosition = *nearest;
  changeActionIndex(index);
  OpenToggle(index);
}

}  // namespace qingya
