/*
 * Fills a card with two levels and four attributes, before and after, then slides its items into
 * place and hands control back once the player closes it. Show keeps the caller's action, writes
 * the texts and starts the slide while the close button stays hidden for two seconds. Close hides
 * the card and runs the kept action.
 */
#include "growth/screens/UISucceedPanel.h"

#include "data/tables/GrowthRows.h"
#include "data/tables/StaticData.h"

namespace qingya {
namespace {

constexpr float kSlideDistance = 300;
constexpr float kSlideSeconds = 0.25f;
constexpr float kFirstSlideDelay = 1;
constexpr float kSlideInterval = 0.2f;
constexpr float kCloseDelay = 2;

// A level without a table row gives an empty text.
std::string LevelName(int level) {
  const auto* row = StaticData::GetInfo<EXP_Info>(level);
  return row ? fmt::format("{}【{}】", row->GradeName, row->Stage) : "";
}

}  // namespace

QINGYA_COMPONENT(UISucceedPanel);

void UISucceedPanel::Load(LayoutReader& in) {
  QINGYA_FIND(in, oldLevel, oldPhysique, oldStrength, oldWisdom, oldAgility);
  QINGYA_FIND(in, newLevel, newPhysique, newStrength, newWisdom, newAgility, close, items);
}

void UISucceedPanel::OnCreate() { close->onClick.Add(Bind(this, &UISucceedPanel::Close)); }

void UISucceedPanel::Show(Action onClose, int levelBefore, int levelAfter, const RoleProperty& oldData,
                          const RoleProperty& newData) {
  SetActive(true);
  closeAction = std::move(onClose);
  const auto compare = [&](TextExt& before, TextExt& after, const char* label, int RoleProperty::*value) {
    before.SetText(fmt::format("{}：{}", label, oldData.*value));
    after.SetText(fmt::format("{}：{}", label, newData.*value));
  };
  compare(*oldPhysique, *newPhysique, "体质", &RoleProperty::physique);
  compare(*oldStrength, *newStrength, "力量", &RoleProperty::power);
  compare(*oldWisdom, *newWisdom, "智慧", &RoleProperty::wisdom);
  compare(*oldAgility, *newAgility, "敏捷", &RoleProperty::agility);
  oldLevel->SetText(LevelName(levelBefore));
  newLevel->SetText(LevelName(levelAfter));
  SlideItemsIn();
  close->SetActive(false);
  After(kCloseDelay, Bind(this, [this] { close->SetActive(true); }));
}

void UISucceedPanel::SlideItemsIn() {
  float delay = kFirstSlideDelay;
  for (const Ref<Node>& item : items) {
    // The resting height must be read before the item is moved 300 units below it. Delays run 1,
    // 1.2, 1.4 s and so on, so a fourth item arrives at 1.6 + 0.25 = 1.85 s, just before the close
    // button.
    const float restY = item->Position().y;
    item->SetY(restY - kSlideDistance);
    Tweens::MoveY(item, restY, kSlideSeconds).SetDelay(delay);
    delay += kSlideInterval;
  }
}

void UISucceedPanel::Close() {
  SetActive(false);
  // Taken out of the member before it runs, so the card no longer holds the action.
  Take(closeAction)();
}

}  // namespace qingya
