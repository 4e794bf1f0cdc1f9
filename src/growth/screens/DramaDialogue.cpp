/*
 * Speaks the queued `plot` lines one at a time. `ShowNextDialogue` fills the queue when it is
 * empty, plays the voice and starts the timer that ends the line, while `ShowDialogue` handles the
 * bubble with a tween and a closing timer of its own. Both the timer and a skip finish in
 * `DialogueEnd`, which runs the caller's action.
 */
#include "growth/screens/DramaDialogue.h"

#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Utf8.h"
#include "framework/StringExtension.h"
#include "growth/screens/DramaGuideRole.h"
#include "platform/AudioManager.h"

namespace qingya {
namespace {

constexpr float kPauseSeconds = 0.5f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kSecondsPerCharacter = 0.1f;

}  // namespace

QINGYA_COMPONENT(DramaDialogue);

void DramaDialogue::Load(LayoutReader& in) {
  QINGYA_FIND(in, dialogueText);
  // The size is remembered from the layout, because each line shrinks the bubble to nothing before
  // growing it.
  fullSize = GetNode().Size();
}

void DramaDialogue::ShowNextDialogue(int stage, Action endAction) {
  // `stage` matters only when the queue is empty; lines left over are spoken first, whatever their
  // stage.
  if (dialogInfoList.empty()) {
    const auto lines =
        StaticData::GetInfoListWhere<plot_Info>([stage](const plot_Info& row) { return row.Type == stage; });
    dialogInfoList.assign(lines.begin(), lines.end());
  }
  if (dialogInfoList.empty()) {
    Log::Error("plot has no line for stage {}", stage);
    return endAction();
  }
  const plot_Info& line = *dialogInfoList.front();
  dialogInfoList.pop_front();
  dialogueEndAction = std::move(endAction);
  const float time = AudioManager::Play(line.Name);
  ShowDialogue(line, time);
  dialogueTimerTask = After(time + kPauseSeconds, Bind(this, &DramaDialogue::DialogueEnd));
}

void DramaDialogue::ShowDialogueList(int stage, const Action& endAction, const Action& lineEnd) {
  ShowNextDialogue(stage, [=, this] {
    lineEnd();
    // The queue is checked before going on, since another call on an empty queue would load the
    // stage again and repeat it.
    dialogInfoList.empty() ? endAction() : ShowDialogueList(stage, endAction, lineEnd);
  });
}

void DramaDialogue::ShowDialogue(const plot_Info& info, float time) {
  HideBubble();
  // Speakers count from 1. A line whose number matches no figure shows no bubble, but its voice
  // and end timer still run.
  if (info.Number < 1 || info.Number > std::ssize(speakers)) return;
  const DramaGuideRole& speaker = *speakers[info.Number - 1];
  // The text is mirrored along with the bubble, which turns it the right way round again.
  const Vec2 mirror{speaker.isLeft ? -1.f : 1.f, 1};
  Node& bubble = GetNode();
  bubble.SetScale(mirror);
  bubble.SetWorldPosition(speaker.pos->WorldPosition());
  bubble.SetSize({});
  bubble.SetActive(true);
  dialogueText->GetNode().SetScale(mirror);
  dialogueText->SetActive(false);
  dialogueTween = Tweens::Resize(bubble, fullSize, kGrowSeconds).OnComplete([this, &info, time] {
    dialogueText->SetActive(true);
    // The typing time counts decoded characters, not bytes: 20 characters take 2 s.
    const float seconds = static_cast<float>(Utf8::Decode(info.Des).size()) * kSecondsPerCharacter;
    dialogueTween = Tweens::Type(*dialogueText, StringExtension::ToUnescape(info.Des), seconds);
    // This timer starts after the 0.25 s of growing. For a voice of 2 s the bubble closes at about
    // 2.25 s, before the line ends at 2.5 s.
    closeTimerTask = After(time, Bind(this, &DramaDialogue::HideBubble));
  });
}

void DramaDialogue::HideBubble() {
  CancelTimer(closeTimerTask);
  dialogueTween.Kill();
  SetActive(false);
}

void DramaDialogue::SkipDialogue() {
  if (!dialogueTimerTask) return;
  AudioManager::StopSFX();
  HideBubble();
  DialogueEnd();
}

void DramaDialogue::DialogueEnd() {
  // After a skip the timer is still pending and would end the line a second time.
  CancelTimer(dialogueTimerTask);
  Take(dialogueEndAction)();
}

}  // namespace qingya
