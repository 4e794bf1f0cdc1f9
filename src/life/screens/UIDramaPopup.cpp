/*
 * Stages a story event that has a picture and carries out the option the player picks. Init fills
 * the options, text, mood, portraits and inset from one row, then slides the frame in; the options
 * stay at scale 0 until the text has been typed. A click, after a video where the option asks for
 * one, goes to OptionEffect, which runs the trial, logs the text and queues the follow-up row.
 * OptionEffect is static and takes its row as an argument, so it works without an open popup. The
 * popup is reused between events, so leftover tweens and moved portraits are put right before new
 * ones start.
 */
#include "life/screens/UIDramaPopup.h"

#include "data/records/DramaData.h"
#include "data/records/GameData.h"
#include "data/tables/GrowthRows.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "framework/RandomExtension.h"
#include "framework/StringExtension.h"
#include "life/DramaManager.h"
#include "life/StoryOption.h"
#include "life/screens/UILotteryPopup.h"
#include "platform/SDKManager.h"
#include "realm/ExperienceManager.h"

namespace qingya {
namespace {

// The role id that stands for the player; SpeakerOf looks up other ids among the NPCs.
constexpr int kPlayerRole = 999;

constexpr float kOffStage = 750;
constexpr float kBackdropDrop = 200;
constexpr float kTitleRise = 100;
constexpr float kMoveSeconds = 0.25f;
constexpr float kBackdropDelay = 0.25f;
constexpr float kFrameDelay = 0.4f;
constexpr float kTypingDelay = 0.65f;
constexpr float kSecondsPerCharacter = 0.025f;
constexpr float kSecondsBetweenOptions = 0.1f;

struct Speaker {
  std::string name;
  std::string portrait;
};

// Gives nothing for an id without an NPC row, and the stand then stays hidden. The player always
// gets a speaker: without a looks row the portrait is empty and only the name plate shows.
std::optional<Speaker> SpeakerOf(int id) {
  if (id == kPlayerRole) {
    const auto* looks = StaticData::GetInfo<roleImage_Info>(GameDataManager::Data().locksId);
    return Speaker{"你", looks ? looks->Name : std::string()};
  }
  const NPC_Info* npc = StaticData::GetInfo<NPC_Info>(id);
  return npc ? std::optional(Speaker{npc->Name, npc->Icon}) : std::nullopt;
}

/// Moves a node from `start` to where it stands now.
Tween SlideFrom(Node& node, float startX, float yOffset) {
  // Where the node stands now is taken as its goal, so an earlier slide has to be finished before
  // this is called. A home of (0, 50) with a start of 750 and an offset of 200 gives a slide from
  // (750, 250) to (0, 50).
  const Vec2 home = node.Position();
  node.SetPosition({startX, home.y + yOffset});
  return Tweens::Move(node, home, kMoveSeconds);
}

}  // namespace

QINGYA_COMPONENT(UIDramaPopup);

void UIDramaPopup::Open(const TextBoxInfo& info) {
  UIManager::ShowAsynPopUp<UIDramaPopup>([info](UIDramaPopup& popup) {
    popup.Init(info);
    // A luck reel of the same year stays in front: it waits for no one, and the event does.
    if (UIManager::IsShown<UILotteryPopup>())
      UIManager::GetBase<UILotteryPopup>()->GetNode().SetAsLastSibling();
  });
}

void UIDramaPopup::OptionEffect(const TextBoxInfo& info, std::string optionText, int index,
                                const Action& endAction) {
  if (index == 1) SDKManager::TrackOnce("guide", "guide_23");
  const StoryOption option = StoryOption::Of(info, index);
  const TrialResult trial = OptionTest(option.trial);
  if (!trial.text.empty()) optionText += "\n" + trial.text;
  // Passing or failing the trial only changes which row follows; an empty id ends the branch here.
  const std::string& nextID = trial.isPassed ? option.passedID : option.failedID;
  // The follow-up is looked up in the row's `lable` when it has one, otherwise in the table the
  // row came from.
  const std::string& sheet = info.lable.empty() ? info.table : info.lable;

  // Rows of these two tables belong to a secret realm, so their text and follow-ups go to its own
  // log, not to the life's.
  if (info.table == "mijing" || info.table == "mj_branch") {
    ExperienceManager::Instance().ShowText(optionText);
    if (!nextID.empty()) ExperienceManager::Instance().ShowTextBoxInfo(sheet, nextID, index);
  } else {
    DramaManager::ShowText(optionText);
    DramaManager::GetReward({option.effect}, ',', true);
    if (!nextID.empty()) {
      DramaManager::ShowTextBoxInfo(sheet, nextID);
      // The choice is remembered only for a `zx` row that leads on to another row.
      if (info.type == DramaType::zx) DramaRecordDataManager::SetSelectIndex(info.id, index);
    }
  }
  // Runs last and on both paths, even when no row follows, so the caller can close its screen
  // here.
  endAction();
}

// Must run before any row is shown: it notes the layout's own places and scale, to which Reset
// returns.
void UIDramaPopup::Stand::Load(LayoutReader& in, const std::string& side) {
  in.Find(side + "Role", role);
  in.Find(side + "Name", name);
  rolePosition = role->GetNode().Position();
  roleScale = role->GetNode().Scale();
  namePosition = Plate().Position();
}

void UIDramaPopup::Stand::Reset() {
  role->SetActive(false);
  role->GetNode().SetPosition(rolePosition);
  role->GetNode().SetScale(roleScale);
  Plate().SetActive(false);
  Plate().SetPosition(namePosition);
}

void UIDramaPopup::Load(LayoutReader& in) {
  UIBase::Load(in);
  QINGYA_FIND(in, bgIcon, progressImage, des, title, progressText, black, titleBG, progresFrame,
              optionsGroup);
  left.Load(in, "left");
  middle.Load(in, "middle");
  right.Load(in, "right");
}

void UIDramaPopup::Init(const TextBoxInfo& event) {
  SDKManager::TrackOnce("guide", "guide_22");
  info = event;
  // Goes before TypeText, whose completion scales up the buttons that are shrunk to 0 here.
  ShowOptions();
  TypeText();
  ShowMood();
  title->SetText(info.title);
  ShowPortraits();
  if (HasInset(info)) {
    Loader().SetImageIcon(bgIcon, info.inset.empty() ? RandomExtension::PickOne(info.insetList) : info.inset);
  }
  SlideIn();
}

void UIDramaPopup::Hide() {
  UIBase::Hide();
  // Init sets a picture only for a row with an inset, so without this the next event could show
  // the last one's.
  bgIcon->SetSprite(nullptr);
}

void UIDramaPopup::ShowOptions() {
  int index = 0;
  for (const Ref<DramaOptionItem>& button : optionsGroup) {
    // Options count from 1 while the buttons sit in a list from 0, so the first button shows
    // option 1. A button whose option has no text is switched off.
    const StoryOption option = StoryOption::Of(info, ++index);
    button->SetActive(!option.text.empty());
    button->ShowADICON(option.isAd);
    button->Init(option.text, Bind(this, [this, button, option] {
                   OptionClick(button->Label(), option.index, option.isAd);
                 }));
    // A tween left from the previous event would otherwise go on scaling the button up before the
    // new text is typed.
    Tweens::Kill(button);
    button->GetNode().SetScale(0);
  }
}

void UIDramaPopup::TypeText() {
  const std::string text = StringExtension::ToConversionSpace(info.des);
  // The whole text is set first because the typing time is taken from its character count: 40
  // characters take 40 * 0.025 = 1 second.
  des->SetText(text);
  // The completion of an earlier typing would reveal the new options too soon.
  typing.Kill();
  typing = Tweens::Type(*des, text, static_cast<float>(des->CharacterCount()) * kSecondsPerCharacter);
  // The wait of 0.65 seconds lets the title and mood frame arrive first, as they start at 0.4 and
  // move for 0.25. The options then pop up 0.1 seconds apart.
  typing.SetDelay(kTypingDelay).OnComplete([this] {
    float delay = 0;
    for (const Ref<DramaOptionItem>& button : optionsGroup) {
      Tweens::Scale(button, 1, kMoveSeconds).SetDelay(delay);
      delay += kSecondsBetweenOptions;
    }
  });
}

void UIDramaPopup::ShowMood() {
  const int mood = GameDataManager::Data().mood;
  progressImage->SetFillAmount(static_cast<float>(mood) / GameData::kMaxMood);
  progressText->SetText(fmt::format("{}%", mood));
}

void UIDramaPopup::ShowPortraits() {
  for (Stand* stand : {&left, &middle, &right}) stand->Reset();
  // With no one on the right, the row's left speaker takes the middle stand.
  ShowPortrait(info.rightRole == 0 ? middle : left, info.leftRole, info.leftNameXY, info.leftRoleSize,
               info.leftRoleXY);
  ShowPortrait(right, info.rightRole, info.rightNameXY, info.rightRoleSize, info.rightRoleXY);
}

void UIDramaPopup::ShowPortrait(Stand& stand, int id, const std::vector<int>& nameXY, float size,
                                const std::vector<int>& roleXY) {
  const std::optional<Speaker> speaker = SpeakerOf(id);
  if (!speaker) return;
  stand.name->SetText(speaker->name);
  stand.Plate().SetActive(true);
  // A row that gives no place leaves the plate where Reset put it; the same holds for the
  // portrait's size and place below.
  if (const auto place = ToPosition(nameXY)) stand.Plate().SetLocalPosition(*place);
  if (speaker->portrait.empty()) return;

  stand.role->SetActive(true);
  Loader().SetImageIcon(stand.role, speaker->portrait);
  if (size != 0) stand.role->GetNode().SetScale(size);
  if (const auto place = ToPosition(roleXY)) stand.role->GetNode().SetLocalPosition(*place);
}

void UIDramaPopup::SlideIn() {
  // Completing, not killing, puts the nodes at their goals, which SlideFrom is about to read as
  // home. Stopping halfway would shift the frame for good.
  slide.Complete();
  slide = Tween::Sequence(*this)
              .Insert(kBackdropDelay, SlideFrom(*black, kOffStage, kBackdropDrop))
              .Insert(kFrameDelay, SlideFrom(*titleBG, -kOffStage, -kTitleRise))
              .Insert(kFrameDelay, SlideFrom(*progresFrame, kOffStage, 0));
}

void UIDramaPopup::OptionClick(const std::string& optionText, int index, bool isAD) {
  // The popup may have been hidden by the time a video ends, and the option must then have no
  // effect. The text is captured by value to last that long.
  const Action take = Bind(this, [this, optionText, index] {
    if (!isHide) OptionEffect(info, optionText, index, Bind(this, &UIDramaPopup::Hide));
  });
  if (!isAD) return take();
  // The kind of video depends on the option's wording: text that contains "恢复" counts as healing.
  const bool heals = optionText.find("恢复") != std::string::npos;
  SDKManager::ShowVideo(heals ? VideoType::secret_recover_get : VideoType::secret_adventure_get, take);
}

}  // namespace qingya
