/*
 * Runs the opening as a chain in which each scene is given the method that starts the following
 * one. The first scenes are ended by a timer taken from the length of their voice clip,
 * dramaScene3 gets no such timer, and the last stays until start is pressed. That press switches
 * to the character wizard and destroys this popup.
 */
#include "growth/screens/UIDramaGuidePopup.h"

#include "growth/screens/DramaSceneBase.h"
#include "growth/screens/UIRoleCreation.h"
#include "life/screens/UISwitch.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

constexpr float kLingerSeconds = 1.5f;
constexpr float kSettleSeconds = 1;

}  // namespace

QINGYA_COMPONENT(UIDramaGuidePopup);
QINGYA_COMPONENT(UIDramaGuideDes);

void UIDramaGuidePopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, dramaScene1, dramaScene2, battlePopup, blackPopup, dramaScene3, dramaScene5, start);
}

void UIDramaGuidePopup::OnCreate() { start->onClick.Add(Bind(this, &UIDramaGuidePopup::StartGame)); }

void UIDramaGuidePopup::Show() {
  UIBase::Show();
  // Being asked for again must not start a second chain of scenes beside the first.
  if (std::exchange(hasBegun, true)) return;
  ShowEvening2();
  TrackOpening(1);
}

void UIDramaGuidePopup::Hide() {
  UIBase::Hide();
  UIManager::Destroy<UIDramaGuidePopup>();
}

void UIDramaGuidePopup::PlayVoiced(DramaSceneBase& scene, const std::string& voice, Action next) {
  const float seconds = AudioManager::Play(voice);
  scene.Show();
  scene.Init(std::move(next));
  // The end is counted from the start of the clip: one of 4 seconds finishes the scene after 5.5.
  After(seconds + kLingerSeconds, Bind(&scene, &DramaSceneBase::PlayFinish));
}

void UIDramaGuidePopup::ShowEvening2() {
  AudioManager::PlayBGMusic("kt_1");
  dramaScene1->Hide();
  PlayVoiced(*dramaScene2, "pb_1", Bind(this, &UIDramaGuidePopup::ShowBattle));
}

void UIDramaGuidePopup::ShowBattle() {
  PlayVoiced(*battlePopup, "pb_2", Bind(this, &UIDramaGuidePopup::ShowBlackPopup));
}

void UIDramaGuidePopup::ShowBlackPopup() {
  PlayVoiced(*blackPopup, "pb_3", Bind(this, &UIDramaGuidePopup::ShowEvening3));
}

void UIDramaGuidePopup::ShowEvening3() {
  AudioManager::PlayBGMusic("kt_2");
  // The two steps in between do not hide dramaScene2, so it is taken down here.
  dramaScene2->Hide();
  dramaScene3->Show();
  dramaScene3->Init(Bind(this, &UIDramaGuidePopup::ShowEvening5));
  TrackOpening(2);
}

void UIDramaGuidePopup::ShowEvening5() {
  // The scenes are swapped in the callback of Close and the switch is opened afterwards, so the
  // exchange happens while it is closed. The last words wait one more second after Open calls
  // back.
  UISwitch::Close(Bind(this, [this] {
    dramaScene3->Hide();
    dramaScene5->Show();
    UISwitch::Open(
        Bind(this, [this] { After(kSettleSeconds, Bind(this, &UIDramaGuidePopup::SpeakLastWords)); }));
    TrackOpening(18);
  }));
}

void UIDramaGuidePopup::SpeakLastWords() {
  AudioManager::PlayBGMusic("kt_3");
  // Play returns the clip's length, which makes the second line start as the first one ends.
  After(AudioManager::Play("jj_1"), Bind(this, [] { AudioManager::Play("jj_2"); }));
}

void UIDramaGuidePopup::StartGame() {
  UISwitch::ChangeTo<UIRoleCreation>(Bind(this, &UIDramaGuidePopup::Hide), [](UIRoleCreation& wizard) {
    // Bound to the wizard and not to this popup, which Hide destroys during the switch.
    After(kSettleSeconds, Bind(&wizard, [] { UIRoleCreation::OpenLife(); }));
  });
  TrackOpening(19);
}

void UIDramaGuideDes::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, close);
}

void UIDramaGuideDes::OnCreate() { close->onClick.Add(Bind(this, &UIDramaGuideDes::Hide)); }

}  // namespace qingya
