/*
 * Plays a speaker's entrance as a chain of tweens: the drop's completion calls Speak, and the
 * bubble's completion starts the typing. Play first stops and resets whatever an earlier run left,
 * so it can be called again at any moment. With no drop delay the figure lands at 0.5 seconds and
 * the typing starts at 0.75.
 */
#include "life/screens/TalkingFigure.h"

namespace qingya {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kBubbleSeconds = 0.25f;

}  // namespace

QINGYA_COMPONENT(TalkingFigure);

void TalkingFigure::Load(LayoutReader& in) {
  QINGYA_FIND(in, role, dialogue, dialogueText);
  in.FindOptional("des", des);
  in.Read("dropFrom", dropFrom);
  in.Read("dropDelay", dropDelay);
  std::vector<std::string> names;
  in.Read("popIn", names);
  for (const std::string& name : names) in.Find(name, popIn.emplace_back());
  // Taken from the layout here, since Play moves the figure away from this place.
  restingY = role->Position().y;
}

void TalkingFigure::Play() {
  // The text's own node is included because the typing runs on it; `des` may be null.
  for (const Ref<Node>& part : {role, dialogue, des, Ref(dialogueText->GetNode())}) {
    if (part) Tweens::Kill(part);
  }
  dialogue->SetActive(false);
  dialogue->SetScale(0);
  // Hides the characters but keeps the text, which Speak reads again to type it.
  dialogueText->SetVisibleCharacters(0);
  if (des) des->SetAlpha(0);
  role->SetY(dropFrom);
  Tweens::MoveY(role, restingY, kStepSeconds).SetDelay(dropDelay).SetEase(Ease::OutBounce).OnComplete([this] {
    Speak();
  });
  // These start at once and wait neither for `dropDelay` nor for the landing.
  for (const Ref<Node>& part : popIn) {
    Tweens::Kill(part);
    part->SetScale(0);
    Tweens::Scale(part, 1, kStepSeconds).SetEase(Ease::OutBounce);
  }
}

void TalkingFigure::Speak() {
  dialogue->SetActive(true);
  Tweens::Scale(dialogue, 1, kBubbleSeconds).OnComplete([this] {
    Tweens::Type(*dialogueText, dialogueText->GetText(), kStepSeconds);
  });
  if (des) Tweens::Fade(des, 1, kStepSeconds);
}

}  // namespace qingya
