#include "life/screens/UISaveNotice.h"

#include <utility>

#include "engine/system/RunLocal.h"
#include "framework/UIManager.h"

namespace qingya {

QINGYA_COMPONENT(UISaveNotice);

namespace {

/// What waits for the notice that is opening, so that two in one frame both show.
struct Opening {
  std::string text;
  bool isOpening = false;
};

std::string Joined(const std::string& first, const std::string& second) {
  return first.empty() ? second : first + "\n\n" + second;
}

}  // namespace

void UISaveNotice::Show(const std::string& text) {
  if (UIManager::IsShown<UISaveNotice>()) return UIManager::GetBase<UISaveNotice>()->Add(text);
  Opening& opening = RunLocal<Opening>();
  opening.text = Joined(opening.text, text);
  if (std::exchange(opening.isOpening, true)) return;
  // Not queued behind other popups: a failing save is told while it matters.
  UIManager::ShowAsynPopUp<UISaveNotice>([](UISaveNotice& notice) {
    Opening& opened = RunLocal<Opening>();
    opened.isOpening = false;
    notice.Init(std::exchange(opened.text, {}));
  });
}

void UISaveNotice::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, des, confirm);
}

void UISaveNotice::OnCreate() { confirm->onClick.Add(Bind(this, &UISaveNotice::Hide)); }

void UISaveNotice::Init(const std::string& text) {
  shown = text;
  des->SetText(shown);
}

void UISaveNotice::Add(const std::string& text) { Init(Joined(shown, text)); }

}  // namespace qingya
