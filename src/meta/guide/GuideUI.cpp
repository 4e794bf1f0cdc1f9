/*
 * Shows what a guide asks for: the mask with its hole, the speaking figure and the shade. Init
 * loads the guide's layout into the popup and hands control to its GuideBace, which calls back
 * here at each step. The popup's life and the guide's are tied: hiding destroys the popup, and its
 * destruction finishes the guide.
 */
#include "meta/guide/GuideUI.h"

#include "meta/guide/GuideBace.h"
#include "meta/guide/GuideManager.h"

namespace qingya {
namespace {

constexpr Vec2 kUsualTipPlace{200, 0};
constexpr float kSlideDistance = 600;
constexpr float kMoveSeconds = 0.2f;
constexpr float kPopSeconds = 0.2f;
constexpr float kSecondsPerCharacter = 0.02f;

}  // namespace

QINGYA_COMPONENT(GuideUI);

void GuideUI::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, guideView, guideGroup, guideTip, tipBg, tipText, prompt, shade);
}

void GuideUI::Show() {
  UIBase::Show();
  // Holds taps back while the guide's layout is still loading.
  OpenShade();
}

void GuideUI::Hide() {
  CloseGuideView();
  UIManager::Destroy<GuideUI>();
}

// A change of screen may sweep the popup away. Left running, its guide would keep every other from starting.
void GuideUI::OnDestroy() {
  if (guide) GuideManager::FinishGuide(*guide);
  UIBase::OnDestroy();
}

void GuideUI::Init(GuideType shown) {
  guide = shown;
  Loader().InstantiateObjectAsync(ToString(shown), guideGroup, Bind(this, [this, shown](Node* instance) {
                                    GuideBace* loaded =
                                        instance ? instance->GetComponent<GuideBace>() : nullptr;
                                    // The layout may arrive after the popup has gone, and the
                                    // guide must not start then. If it brings no GuideBace, the
                                    // guide is finished at once.
                                    if (GetNode().IsDestroyed()) return;
                                    loaded ? loaded->Init(shown, *this) : GuideManager::FinishGuide(shown);
                                  }));
}

void GuideUI::ShowHeroAndTip(const std::string& text, Vec2 pos) {
  // Stops a tip that is still moving or typing, as old and new tweens would otherwise drive the
  // same nodes.
  StopTipAnims();
  tipText->SetText("");
  tipBg->SetActive(false);
  // When she is already visible she moves while the bubble opens; otherwise it waits until she has
  // arrived. An x of 0 slides her from 600 to 200, and an x of 100 from 700 to 100.
  const Vec2 place = pos.x == 0 ? kUsualTipPlace : pos;
  if (guideTip->IsActive()) {
    Tweens::Move(guideTip, place, kMoveSeconds);
    return ShowTip(text);
  }
  guideTip->SetPosition(pos + Vec2{kSlideDistance, 0});
  guideTip->SetActive(true);
  Tweens::MoveX(guideTip, place.x, kMoveSeconds).OnComplete([this, text] { ShowTip(text); });
}

void GuideUI::ShowTip(const std::string& text) {
  tipBg->SetActive(true);
  tipBg->SetScale(0);
  Tweens::Scale(tipBg, 1, kPopSeconds).OnComplete([this, text] {
    // Set first, so that the count leaves the tags out.
    tipText->SetText(text);
    // Typing time grows with the visible text: 50 characters take one second.
    Tweens::Type(*tipText, text, static_cast<float>(tipText->CharacterCount()) * kSecondsPerCharacter);
  });
}

void GuideUI::HideHeroAndTip() {
  StopTipAnims();
  guideTip->SetActive(false);
}

void GuideUI::StopTipAnims() {
  Tweens::Kill(guideTip);
  Tweens::Kill(tipBg);
  Tweens::Kill(tipText);
}

void GuideUI::ShowGuideView(GuideTarget target, bool isAnim, const Action& done) {
  // Starts no timer of its own. The shade is lifted by the one that NextAction armed, so this
  // should be called while that is still pending.
  OpenShade();
  guideView->SetActive(true);
  guideView->SetTargetRect(std::move(target), isAnim, done);
}

void GuideUI::OpenShade() {
  shade->SetActive(true);
  prompt->SetActive(false);
}

void GuideUI::CloseShade(bool isTapAnywhere) {
  shade->SetActive(false);
  prompt->SetActive(isTapAnywhere);
}

}  // namespace qingya
