/*
 * Runs a speech bubble as a loop of timed steps. DialogueAnim picks a line, ShowText grows the
 * bubble, TypeLine types the words, and CloseDialogue hides it and books the next DialogueAnim.
 * `isAnim` marks a line in progress, and the one timer `anim` holds whichever wait is current.
 */
#include "meta/screens/Merchant.h"

#include "data/tables/ItemRows.h"
#include "data/tables/StaticData.h"
#include "engine/system/Random.h"

namespace qingya {
namespace {

constexpr int kMerchantLine = 1;
constexpr float kGrowSeconds = 0.25f;
constexpr float kTypeSeconds = 0.25f;
constexpr float kLineSeconds = 5;
constexpr float kSilenceSeconds = 2;

}  // namespace

QINGYA_COMPONENT(Merchant);

void Merchant::Load(LayoutReader& in) {
  QINGYA_FIND(in, dialogueBg, dialogueText);
  bubbleHeight = dialogueBg->Size().y;
}

void Merchant::OnDisable() {
  Tweens::Kill(dialogueBg);
  CancelTimer(anim);
  // A line cut off here never reaches CloseDialogue, and a flag left set would make ShowText
  // refuse every later line.
  isAnim = false;
}

void Merchant::DialogueAnim() {
  const auto lines = StaticData::GetInfoListWhere<dialogue_Info>(
      [](const dialogue_Info& row) { return row.Type == kMerchantLine; });
  if (lines.empty()) return;
  const int count = static_cast<int>(lines.size());
  index = index < 0 ? Random::Range(0, count) : index % count;
  ShowText(lines[index++]->Des);
}

void Merchant::ShowText(const std::string& des) {
  if (std::exchange(isAnim, true)) return;
  // During the silence this timer holds the next DialogueAnim, which would otherwise still fire.
  CancelTimer(anim);
  dialogueText->SetText(des);
  dialogueText->SetVisibleCharacters(0);
  const float indent = dialogueText->GetNode().Position().x;
  dialogueBg->SetActive(true);
  dialogueBg->SetSize({});
  Tweens::Resize(dialogueBg, {dialogueText->ContentSize().x + 2 * indent, bubbleHeight}, kGrowSeconds)
      .OnComplete([this] { TypeLine(); });
}

void Merchant::TypeLine() {
  Tweens::Type(*dialogueText, dialogueText->GetText(), kTypeSeconds);
  anim = After(kLineSeconds, Bind(this, &Merchant::CloseDialogue));
}

void Merchant::CloseDialogue() {
  dialogueBg->SetActive(false);
  anim = After(kSilenceSeconds, Bind(this, &Merchant::DialogueAnim));
  isAnim = false;
}

}  // namespace qingya
