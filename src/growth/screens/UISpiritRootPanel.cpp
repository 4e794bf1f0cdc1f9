/*
 * Deals sets of spirit roots as cards, draws the selected set as five bars and stores its values
 * on confirmation. While DealtStep is dealing, neither a redraw nor a confirmation goes through;
 * UpdateGroup then fills the cards and selects the first. The root buttons feed a separate path,
 * in which ClickToggle collects taps and RedeemCode exchanges a full code for a fate, at most once
 * per panel. Bars, lamps, labels and buttons are all indexed in the order of ValuesOf.
 */
#include "growth/screens/UISpiritRootPanel.h"

#include <algorithm>
#include <array>

#include "data/records/FateData.h"
#include "data/records/GameData.h"
#include "data/records/PlayerRecords.h"
#include "data/tables/StaticData.h"
#include "growth/CreationTexts.h"
#include "growth/screens/CreationCards.h"
#include "growth/screens/RerollCounter.h"
#include "life/Main.h"

namespace qingya {
namespace {

constexpr int kRootCount = 5;
constexpr float kBarSeconds = 0.25f;
constexpr float kBlinkSeconds = 0.1f;

// Button positions in the order they must be tapped. The length also sets how many taps make up a
// code.
constexpr std::array kMixedCode{3, 0, 4, 2, 1};
constexpr int kMixedCodeFate = 77;
/// For five taps on the same button.
constexpr std::array kFateOfButton{79, 80, 78, 82, 81};

std::array<int, kRootCount> ValuesOf(const element_Info* roots) {
  // No selection counts as five roots of 0, so the bars shrink to their smallest size.
  if (!roots) return {};
  return {roots->Jin, roots->Huo, roots->Mu, roots->Shui, roots->Tu};
}

/// From 25 x 45 for a root of 0 to 55 x 131 for one of 100.
Vec2 BarSize(int root) {
  // The division drops fractions: a root of 33 gives 9 + 25 = 34 by 28 + 45 = 73.
  return {static_cast<float>(root * 30 / 100 + 25), static_cast<float>(root * 86 / 100 + 45)};
}

const fate_Info* FateOfCode(const std::vector<int>& code) {
  if (std::ranges::equal(code, kMixedCode)) return StaticData::GetInfo<fate_Info>(kMixedCodeFate);
  // The code must not be empty, since its first entry is read. Five taps on button 2 count as one
  // button and lead to fate 78.
  const bool isOneButton = std::ranges::count(code, code.front()) == std::ssize(code);
  return isOneButton ? StaticData::GetInfo<fate_Info>(kFateOfButton[code.front()]) : nullptr;
}

}  // namespace

QINGYA_COMPONENT(UISpiritRootPanel);

void UISpiritRootPanel::Load(LayoutReader& in) {
  DealtStep::Load(in);
  QINGYA_FIND(in, itemGroup, random, progressGroup, lightImage, propertyGroup, propertyGroup_Btn);
}

void UISpiritRootPanel::OnCreate() {
  DealtStep::OnCreate();
  for (int i = 0; i < std::ssize(itemGroup); ++i)
    itemGroup[i]->spiritRootItem_Btn->onClick.Add(Bind(this, [this, i] { SpiritRootClick(i); }));
  BindRerolls(random, IaaType::talent_addtimes, Bind(this, &UISpiritRootPanel::RandomFateClick));
  BindBonus(IaaType::talent_option);
  // Without this switch the root buttons get no handler, so no code can be entered.
  if (!Main::kIsEgg) return;
  for (int i = 0; i < kRootCount; ++i)
    propertyGroup_Btn.at(i)->onClick.Add(Bind(this, [this, i] { ClickToggle(i); }));
}

void UISpiritRootPanel::Begin() {
  UpdateBonus();
  RandomFate();
}

bool UISpiritRootPanel::StoreChoice() {
  if (IsDealing()) return false;
  GameDataManager::SetSpiritRoot(ValuesOf(selectInfo));
  return true;
}

std::int64_t UISpiritRootPanel::BonusTime() const {
  return RoleCreationDataManager::Data().SpiritRootCountTime;
}

void UISpiritRootPanel::SetBonusTime(std::int64_t time) {
  RoleCreationDataManager::SetSpiritRootCountTime(time);
}

void UISpiritRootPanel::RandomFate() {
  randomList = CreationDraws::DrawRoots(CardCount(), pity.Roll());
  Deal();
}

void UISpiritRootPanel::RandomFateClick() {
  if (IsDealing()) return;
  random->Spend();
  RandomFate();
}

void UISpiritRootPanel::UpdateGroup() {
  for (int i = 0; i < std::ssize(itemGroup); ++i) itemGroup[i]->SetData(Offer(randomList, i));
  // Selects the first card of each new hand, so the choice never stays on a set from the previous
  // one.
  SpiritRootClick(0);
}

void UISpiritRootPanel::SpiritRootClick(int index) {
  for (int i = 0; i < std::ssize(itemGroup); ++i) itemGroup[i]->SetSelected(i == index);
  UpdateBonus();
  const element_Info* roots = itemGroup[index]->Info();
  // The exchange stores the new set and yields the old one. Tapping the selected card again stops
  // here, which spares the bars another blink.
  if (std::exchange(selectInfo, roots) == roots) return;
  des->SetText(roots ? CreationTexts::Describe(*roots) : "");
  UpdateProgress();
}

void UISpiritRootPanel::UpdateProgress() {
  const auto values = ValuesOf(selectInfo);
  for (int i = 0; i < kRootCount; ++i) {
    const Ref<Button> button = propertyGroup_Btn.at(i);
    Tweens::Kill(button);
    // The button shrinks and grows back in 0.1 seconds each, while its bar takes 0.25 to reach the
    // new size. The reference is captured by value because the local one ends with the loop pass.
    Tweens::Scale(button, 0, kBlinkSeconds).OnComplete([button] { Tweens::Scale(button, 1, kBlinkSeconds); });
    Tweens::Kill(progressGroup.at(i));
    Tweens::Resize(progressGroup.at(i), BarSize(values[i]), kBarSeconds);
    propertyGroup.at(i)->SetText(values[i]);
  }
}

void UISpiritRootPanel::ClickToggle(int button) {
  indexList.push_back(button);
  lightImage.at(button)->SetActive(true);
  if (indexList.size() < kMixedCode.size()) return;
  // The taps are emptied as they are handed over, so the next tap starts a new code whether this
  // one succeeded or not.
  RedeemCode(std::exchange(indexList, {}));
  for (const Ref<Node>& lamp : lightImage) lamp->SetActive(false);
}

void UISpiritRootPanel::RedeemCode(const std::vector<int>& code) {
  // A failed code leaves fateId at 0 and may be followed by another try; a granted fate blocks
  // further codes on this panel.
  if (fateId != 0) return UIManager::ShowMessage("你已经激活其他彩蛋，下次轮回再试试吧！");
  const fate_Info* fate = FateOfCode(code);
  if (!fate) return UIManager::ShowMessage("彩蛋激活失败，再试试吧~");
  fateId = fate->ID;
  UIManager::ShowMessage("你已激活" + fate->Name);
  // The fate step has stored its picks before this panel opens, so the hidden fate comes on top of
  // them.
  FateDataManager::AddFateID(fateId);
}

}  // namespace qingya
