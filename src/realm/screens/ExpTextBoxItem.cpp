/*
 * Fills one box of the expedition log with text, option buttons and the outcome of its reward.
 * Creating a button pauses the drama, and Recycle lets it continue once a choice has been dealt
 * with. Options of a row pass through Choose, which may put a video before the effect, while plain
 * buttons run their action and recycle directly. The box keeps its own copy of the row, because
 * these callbacks read it later.
 */
#include "realm/screens/ExpTextBoxItem.h"

#include "data/records/GameData.h"
#include "framework/StringExtension.h"
#include "life/StoryOption.h"
#include "life/screens/OptionItem.h"
#include "life/screens/UIDramaPopup.h"
#include "life/screens/UIGame.h"
#include "platform/SDKManager.h"
#include "realm/ExperienceManager.h"
#include "realm/screens/UIExperience.h"

namespace qingya {

QINGYA_COMPONENT(ExpTextBoxItem);

void ExpTextBoxItem::Load(LayoutReader& in) { QINGYA_FIND(in, btnGroup, ageTag, age, des); }

void ExpTextBoxItem::Init(const std::string& text, const std::string& option, const Action& clickAction) {
  des->SetText(StringExtension::ToConversionSpace(text));
  if (!option.empty()) CreateOption(option, clickAction);
}

// The text has to be set before ShowRweard, which may append a line to it.
void ExpTextBoxItem::Init(const TextBoxInfo& row) {
  info = row;
  Init(info.des);
  ageTag->SetActive(true);
  age->SetText(fmt::format("{}岁：", GameDataManager::Data().age));
  ShowOptions();
  ShowRweard();
}

void ExpTextBoxItem::ShowOptions() {
  const std::vector<StoryOption> options = StoryOption::AllOf(info);
  if (options.empty()) return;
  // Such a row is handed to the popup whole, so its options get no buttons in this box.
  if (HasInset(info)) return UIDramaPopup::Open(info);
  // The lambda copies the option, since the list is gone by the time a button is pressed.
  for (const StoryOption& option : options) {
    CreateOption(option.text, option.isAd, Bind(this, [this, option] { Choose(option); }));
  }
}

// GetReward yields either a text to append or the marker for leaving. The marker becomes an exit
// button, and an empty text shows nothing.
void ExpTextBoxItem::ShowRweard() {
  const std::string text = ExperienceManager::Instance().GetReward(info.reward, ',');
  if (text == ExperienceManager::kExitExperience) {
    CreateOption("退出秘境", UIExperience::ExitExperience<UIGame>);
  } else if (!text.empty()) {
    des->Append(fmt::format("\n【{}】", text));
  }
}

// Runs the action first and only then disables the buttons and resumes the drama.
void ExpTextBoxItem::CreateOption(const std::string& text, const Action& clickAction) {
  CreateOption(text, false, Bind(this, [this, clickAction] {
                 clickAction();
                 Recycle();
               }));
}

void ExpTextBoxItem::CreateOption(const std::string& text, bool isAd, const Action& clickAction) {
  // Sent before the button is requested, so the log is already held while the button loads. It
  // goes out once for each option, whereas Recycle sends a single continue.
  EventSystem::Broadcast(Const::Event_PauseDrama);
  btnGroup->SetActive(true);
  Loader().LoadObject<OptionAdItem>("ExperienceOptionItem", btnGroup, [=, this](OptionAdItem& button) {
    button.ShowADICON(isAd);
    button.Init(text, clickAction);
    optionItems.emplace_back(button);
  });
}

// A plain option takes effect at once, an ad option only through the video's callback. Until then
// isAnswered stays false, so the other options can still be chosen. The first one to get through
// sets the flag, and later ones return without effect.
void ExpTextBoxItem::Choose(const StoryOption& option) {
  const Action follow = Bind(this, [this, option] {
    // Another option may have been chosen while a video was starting.
    if (std::exchange(isAnswered, true)) return;
    UIDramaPopup::OptionEffect(info, StringExtension::ToConversionSpace(option.text), option.index,
                               Bind(this, &ExpTextBoxItem::Recycle));
  });
  if (!option.isAd) return follow();
  SDKManager::TrackEvent("lv", fmt::format("plot_trip_{}_{}", info.table, info.id));
  SDKManager::ShowVideo(VideoType::plot_get, follow,
                        fmt::format("{}_{}_{}", ToString(VideoType::plot_get), info.table, info.id));
}

// Disables all buttons of the box, not just the pressed one, so a settled choice cannot be
// followed by another.
void ExpTextBoxItem::Recycle() {
  for (const Ref<OptionAdItem>& button : optionItems) button->OnDisableBtn();
  EventSystem::Broadcast(Const::Event_ContinueDrama);
}

}  // namespace qingya
