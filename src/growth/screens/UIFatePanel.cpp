/*
 * Deals a hand of fates, lets the player toggle picks and stores their IDs on confirmation.
 * randomList follows the order of the cards, and a new deal replaces it and clears selectList.
 * PickCount derives the number wanted from selectCount, the hand and takesEveryFate. Each change
 * to the picks ends in UpdateChoice, which brings the cards, the confirm button and the texts into
 * line.
 */
#include "growth/screens/UIFatePanel.h"

#include "data/records/FateData.h"
#include "framework/FloatExtension.h"
#include "growth/CreationDraws.h"
#include "growth/CreationTexts.h"
#include "growth/screens/CreationCards.h"
#include "growth/screens/RerollCounter.h"
#include "growth/screens/SecretTaps.h"

namespace qingya {
namespace {

constexpr int kMostPicksBySecret = 7;
constexpr float kSlideDistance = 750;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideStaggerSeconds = 0.1f;

}  // namespace

QINGYA_COMPONENT(UIFatePanel);

void UIFatePanel::Load(LayoutReader& in) {
  CreationStep::Load(in);
  QINGYA_FIND(in, fateGroup, randomFate, dialogueText, chosenText, dialogue);
}

void UIFatePanel::OnCreate() {
  CreationStep::OnCreate();
  for (int i = 0; i < std::ssize(fateGroup); ++i)
    fateGroup[i]->item->onClick.Add(Bind(this, [this, i] { FateClick(i); }));
  BindRerolls(randomFate, IaaType::destiny_random, Bind(this, &UIFatePanel::RandomFateClick));
  increase->onClick.Add(
      Bind(this, [this] { WatchVideo(IaaType::destiny_all, Bind(this, &UIFatePanel::TakeEveryFate)); }));
  dialogue->Arm(Bind(this, &UIFatePanel::GrantExtraPick));
}

void UIFatePanel::Begin() {
  // This adds to the starting 3, so Begin must run only once per panel. A talent value of 1 makes
  // it 4.
  selectCount += FloatExtension::ToInt32(TalentDataManager::GetValue(TalentEffectType::LockFate));
  RandomFate();
  // The leading cards are picked in advance, so the step can be confirmed without a tap.
  for (int i = 0; i < PickCount(); ++i) FateClick(i);
}

bool UIFatePanel::StoreChoice() {
  // Only an empty selection is refused here; a merely short one is held back by the disabled
  // confirm button. An empty hand leaves nothing to pick and passes with an empty list.
  if (selectList.empty() && !randomList.empty()) {
    UIManager::ShowMessage("请先选择1项气运");
    return false;
  }
  std::vector<int> ids;
  for (const fate_Info* fate : selectList) ids.push_back(fate->ID);
  FateDataManager::SetFateID(std::move(ids));
  return true;
}

void UIFatePanel::RandomFate() {
  const CreationDraws::FateHand hand = CreationDraws::DrawFates(static_cast<int>(fateGroup.size()));
  randomList = hand.fates;
  for (int i = 0; i < std::ssize(fateGroup); ++i) {
    FateItem& card = *fateGroup[i];
    card.SetData(i < std::ssize(randomList) ? randomList[i] : nullptr, i < hand.retainedCount);
    // A slide left over from the previous deal would otherwise compete with the new one for the
    // card's X.
    Tweens::Kill(card);
    card.GetNode().SetX(-kSlideDistance);
    Tweens::MoveX(card, 0, kSlideSeconds).SetDelay(i * kSlideStaggerSeconds);
  }
  selectList.clear();
  des->SetText("");
  UpdateChoice();
}

void UIFatePanel::RandomFateClick() {
  randomFate->Spend();
  RandomFate();
  // RandomFate has just cleared the picks, so the whole new hand is taken again. The FateClick
  // below then only shows a description, whereas in the normal case it picks the first card.
  if (takesEveryFate) SelectAll();
  FateClick(0);
}

void UIFatePanel::FateClick(int index) {
  if (index >= std::ssize(randomList)) return;
  const fate_Info* fate = randomList[index];
  des->SetText(CreationTexts::Describe(*fate));
  if (takesEveryFate) return;

  // A second tap releases a fate. When the selection is full, a further one is refused and does
  // not push out an earlier pick.
  if (Contains(selectList, fate)) {
    std::erase(selectList, fate);
  } else if (std::ssize(selectList) < selectCount) {
    selectList.push_back(fate);
  } else {
    UIManager::ShowMessage(fmt::format("数量大于{}", selectCount));
  }
  UpdateChoice();
}

void UIFatePanel::TakeEveryFate() {
  takesEveryFate = true;
  increase->SetInteractable(false);
  SelectAll();
}

void UIFatePanel::SelectAll() {
  for (const fate_Info* fate : randomList) AddUnique(selectList, fate);
  UpdateChoice();
}

// The confirm button is left as it is, so that the gift never holds the player up.
void UIFatePanel::GrantExtraPick() {
  // The cap limits this gift only; the talent's addition in Begin is not clamped by it.
  if (takesEveryFate || selectCount >= kMostPicksBySecret) return;
  ++selectCount;
  UIManager::ShowMessage("你已获得气运眷顾，可额外选多一条气运！");
  UpdatePrompt();
}

int UIFatePanel::PickCount() const {
  const int shown = static_cast<int>(randomList.size());
  // With selectCount at 4 and three cards dealt this gives 3. Without the limit the confirm button
  // could never be enabled for a short hand.
  return takesEveryFate ? shown : std::min(selectCount, shown);
}

void UIFatePanel::UpdateChoice() {
  for (std::size_t i = 0; i < fateGroup.size(); ++i)
    fateGroup[i]->SetSelected(i < randomList.size() && Contains(selectList, randomList[i]));
  next->SetInteractable(std::ssize(selectList) >= PickCount());
  UpdatePrompt();
}

void UIFatePanel::UpdatePrompt() {
  dialogueText->SetText(fmt::format("你的天命会是？\n(可选择{}项)", PickCount()));
  chosenText->SetText(fmt::format("已选 {}/{}", selectList.size(), PickCount()));
}

}  // namespace qingya
