/*
 * Offers a set of blessings and adds the chosen one to the run. Show starts the slide-in and
 * shrinks the cards to nothing; Init hands the quality weights to the draw, selects the middle
 * card and deals the first offers. Selecting, the shared refresh and a redraw after a video then
 * change the cards until Sure takes the selected blessing. One whose type matches the run's
 * skillTypeID also grows the progress bar and leads to a skill draw before the panel closes.
 */
#include "realm/screens/UIExperienceBless.h"

#include "data/records/ExperienceData.h"
#include "life/screens/QualityOddsBar.h"
#include "platform/SDKManager.h"
#include "realm/screens/UIExperienceBlessItem.h"
#include "realm/screens/UIExperienceProgress.h"
#include "realm/screens/UIExperienceSkillPopup.h"

namespace qingya {
namespace {

constexpr float kTitleStartY = 885;
constexpr float kControlsStartY = -738;
constexpr float kOddsStartY = -853;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideDelay = 0.15f;
/// How long the progress bar is left to grow before the panel closes.
constexpr float kProgressSeconds = 0.5f;

}  // namespace

QINGYA_COMPONENT(UIExperienceBless);

void UIExperienceBless::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, title, ad, sure, itemList, progress, qualityProbability);
  const auto enter = [this](NodeArg part, float fromY, float delay) {
    // The height set in the layout is kept as the target at load, before Show first moves the part
    // away from it.
    entrances.push_back({*part, fromY, part->Position().y, delay});
  };
  enter(title, kTitleStartY, kSlideDelay);
  enter(progress, kControlsStartY, kSlideDelay);
  enter(ad, kControlsStartY, kSlideDelay);
  enter(sure, kControlsStartY, kSlideDelay);
  enter(qualityProbability, kOddsStartY, 0);
}

void UIExperienceBless::OnCreate() {
  for (const auto& card : itemList) {
    card->selectAction = Bind(this, &UIExperienceBless::Select);
    card->refrechAction = Bind(this, &UIExperienceBless::RefreshItem);
  }
  ad->onClick.Add(Bind(this, [this] {
    SDKManager::ShowVideo(VideoType::secret_gift_refresh, Bind(this, &UIExperienceBless::RandomItem));
  }));
  sure->onClick.Add(Bind(this, &UIExperienceBless::Sure));
}

void UIExperienceBless::Show() {
  UIBase::Show();
  ad->SetActive(true);
  sure->SetActive(true);
  progress->UpdateProgress();
  for (const auto& [node, fromY, toY, delay] : entrances) {
    node->SetY(fromY);
    Tweens::MoveY(node, toY, kSlideSeconds).SetDelay(delay);
  }
  for (const auto& card : itemList) card->GetNode().SetScale(0);
}

void UIExperienceBless::Init(std::vector<float> qualityList) {
  // Comes first, because the next line moves qualityList away.
  qualityProbability->SetOdds(qualityList);
  draw = BlessingDraw(std::move(qualityList));
  for (const auto& card : itemList) card->ShowRefresh(true);
  // Selects before dealing, as RandomItem compares against selectItem; with three cards this is
  // index 3 / 2 = 1, the middle one.
  Select(*itemList[itemList.size() / 2]);
  RandomItem();
}

void UIExperienceBless::RandomItem() {
  GameItemList offers = draw.RandomInfo(static_cast<int>(itemList.size()));
  if (offers.empty()) return Hide();
  // Pads with null when the draw comes up short: two offers for three cards leave the third card
  // empty.
  offers.resize(itemList.size());
  for (std::size_t i = 0; i < itemList.size(); ++i) {
    itemList[i]->TurnOver(offers[i]);
    // An empty card can't be confirmed, so the selection goes to the first card, which has an
    // offer because the list wasn't empty.
    if (!offers[i] && itemList[i] == selectItem) Select(*itemList.front());
  }
}

void UIExperienceBless::RefreshItem(UIExperienceBlessItem& card) {
  if (!card.Info()) return;
  const GameItemList offers = draw.RandomInfo(1);
  card.TurnOver(offers.empty() ? card.Info() : offers.front());
  // There is one free refresh for all the cards together.
  for (const auto& each : itemList) each->ShowRefresh(false);
}

void UIExperienceBless::Select(UIExperienceBlessItem& card) {
  selectItem = card;
  for (const auto& each : itemList) each->SetSelected(each == selectItem);
}

void UIExperienceBless::Sure() {
  const GameItemPtr blessing = selectItem->Info();
  if (!blessing) return;
  ExperienceGameDataManager::AddBlessBuff(blessing);
  const auto& bless = blessing->blessData;
  if (!bless || bless->type != ExperienceGameDataManager::Data().skillTypeID) return Hide();

  // With both buttons gone, the same offer can't be taken twice or redrawn during the half second
  // in which the bar grows.
  ad->SetActive(false);
  sure->SetActive(false);
  progress->UpProgress();
  After(kProgressSeconds, Bind(this, [this] {
          UIExperienceSkillPopup::RandomSkill();
          Hide();
        }));
}

}  // namespace qingya
