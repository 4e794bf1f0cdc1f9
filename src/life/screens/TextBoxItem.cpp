/*
 * Fills the boxes of the story log and runs the choices they offer. A box that creates options
 * pauses the drama, and its Recycle continues it after a choice. TextBoxItem gives its buttons
 * back to the pool, while TextBoxADItem keeps them on show, disabled. A row with an NPC or an
 * inset passes its options on to another box or to the event popup, so the main box then does not
 * wait itself.
 */
#include "life/screens/TextBoxItem.h"

#include "data/records/GameData.h"
#include "data/tables/MetaRows.h"
#include "data/tables/StaticData.h"
#include "framework/ObjectPool.h"
#include "framework/StringExtension.h"
#include "life/DramaManager.h"
#include "life/StoryOption.h"
#include "life/screens/OptionItem.h"
#include "life/screens/StoryLog.h"
#include "life/screens/UIDramaPopup.h"
#include "platform/SDKManager.h"

namespace qingya {
namespace {

constexpr float kWidestPicture = 420;
constexpr float kPictureFrameMargin = 10;

}  // namespace

QINGYA_COMPONENT(TextBoxItem);
QINGYA_COMPONENT(TextBoxADItem);

void TextBoxBace::Load(LayoutReader& in) { QINGYA_FIND(in, bg, btnGroup); }

// Other types keep the background the box already has.
void TextBoxBace::ChangeBG(DramaType type) {
  if (type == DramaType::main) Loader().SetImageIcon(bg, "zhuxian");
  if (type == DramaType::lover) Loader().SetImageIcon(bg, "yinyuan");
  if (type == DramaType::friend_) Loader().SetImageIcon(bg, "jiban");
}

void TextBoxBace::PauseDrama() {
  // The flag changes before the broadcast, here and in ContinueDrama, so listeners that ask
  // IsWaiting get the new answer.
  isWaiting = true;
  EventSystem::Broadcast(Const::Event_PauseDrama);
}

void TextBoxBace::ContinueDrama() {
  isWaiting = false;
  EventSystem::Broadcast(Const::Event_ContinueDrama);
}

void TextBoxItem::Load(LayoutReader& in) {
  TextBoxBace::Load(in);
  QINGYA_FIND(in, ageTag, imageBg, icon, age, des);
}

// The row is copied first because the later steps read `info`, and the rewards come after the text
// because they are appended to it.
void TextBoxItem::Init(const TextBoxInfo& row) {
  info = row;
  ShowAge();
  des->SetText(StringExtension::ToConversionSpace(info.des));
  ShowOptions();
  ChangeBG(info.type);
  ShowRweard();
}

void TextBoxItem::Init(const std::string& text, const std::string& option, const Action& clickAction,
                       DramaType type) {
  des->SetText(StringExtension::ToConversionSpace(text));
  // The wrapper drops the label that CreateOption passes to its callback.
  if (!option.empty()) CreateOption(option, [clickAction] { clickAction(); });
  ChangeBG(type);
}

void TextBoxItem::Init(const std::string& iconName, Vec2 size, DramaType type) {
  ShowAge();
  des->SetActive(false);
  imageBg->SetActive(true);
  // The size is set on arrival, since a picture's native size is not known before it has loaded.
  Loader().SetImageIcon(icon, iconName, Bind(this, [this, size] { SizePicture(size); }));
  ChangeBG(type);
}

void TextBoxItem::ShowAge() {
  ageTag->SetActive(true);
  age->SetText(fmt::format("{}岁：", GameDataManager::Data().age));
}

// The first match decides: no first option means no choice at all, an NPC comes before an inset,
// and only a row with neither gets buttons in this box.
void TextBoxItem::ShowOptions() {
  if (info.option1.empty()) return;
  if (info.npcID != 0) return GetNode().GetComponentInParent<StoryLog>()->AddNpcBox(info);
  if (HasInset(info)) return UIDramaPopup::Open(info);
  for (const StoryOption& option : StoryOption::AllOf(info)) {
    CreateOption(option.text, [this, index = option.index](const std::string& label) {
      UIDramaPopup::OptionEffect(info, label, index, {});
    });
  }
}

void TextBoxItem::ShowRweard() {
  // This call applies the rewards as well as describing them, so it must run once per row.
  const std::string gains = DramaManager::GetReward(info.reward, ',', true);
  if (!gains.empty()) des->Append(fmt::format("\n【{}】", gains));
}

// A native picture of 600 by 300 becomes 420 by 300 in a frame 310 high. A size given by the
// caller is not capped.
void TextBoxItem::SizePicture(Vec2 size) {
  Node& picture = icon->GetNode();
  if (size == Vec2{}) {
    icon->SetNativeSize();
    size = {std::min(picture.Size().x, kWidestPicture), picture.Size().y};
  }
  picture.SetSize(size);
  imageBg->SetHeight(size.y + kPictureFrameMargin);
}

void TextBoxItem::CreateOption(const std::string& text, const Callback<const std::string&>& chosen) {
  btnGroup->SetActive(true);
  const auto arrived = [this, text, chosen](OptionItem& button) {
    optionItems.emplace_back(button);
    // The label is read and the choice carried out before Recycle, which hands this very button
    // back to the pool.
    button.Init(text, Bind(this, [this, &button, chosen] {
                  chosen(button.Label());
                  Recycle();
                }));
  };
  ObjectPool::SpawnAsyn<OptionItem>("OptionItem", btnGroup, Bind(this, arrived));
  // Pauses without waiting for the button to arrive. Three options pause three times, but
  // `isWaiting` is a flag and no count, so one ContinueDrama clears it.
  PauseDrama();
}

void TextBoxItem::Recycle() {
  // Empties the member before the buttons go back, so the box holds no reference to a button that
  // is in the pool.
  for (const Ref<OptionItem>& button : std::exchange(optionItems, {})) ObjectPool::Unspawn(button);
  btnGroup->SetActive(false);
  ContinueDrama();
}

void TextBoxADItem::Load(LayoutReader& in) {
  TextBoxBace::Load(in);
  QINGYA_FIND(in, npc);
}

void TextBoxADItem::Init(const TextBoxInfo& row) {
  info = row;
  ShowNpc();
  for (const StoryOption& option : StoryOption::AllOf(info)) CreateOption(option);
  ChangeBG(info.type);
}

void TextBoxADItem::ShowNpc() {
  const NPC_Info* row = StaticData::GetInfo<NPC_Info>(info.npcID);
  if (!row) return;
  Loader().SetImageIcon(npc, row->Icon);
  // A position that cannot be read, or one of zero, leaves the NPC where the layout put it.
  const std::optional<Vec2> place = ToPosition(row->OptionXY);
  if (place && *place != Vec2{}) npc->GetNode().SetLocalPosition(*place);
}

void TextBoxADItem::CreateOption(const StoryOption& option) {
  const auto arrived = [this, option](OptionAdItem& button) {
    optionItems.emplace_back(button);
    button.ShowADICON(option.isAd);
    button.Init(option.text, Bind(this, [this, &button, option] { Choose(button.Label(), option); }));
  };
  ObjectPool::SpawnAsyn<OptionAdItem>("OptionADItem", btnGroup, Bind(this, arrived));
  PauseDrama();
}

void TextBoxADItem::Choose(const std::string& label, const StoryOption& option) {
  const Action take = Bind(this, [this, label, index = option.index] {
    // A video ends long after the tap, and another option may have been taken by then. Recycle
    // clears the waiting state, so a late reward has no second effect.
    if (IsWaiting()) UIDramaPopup::OptionEffect(info, label, index, Bind(this, &TextBoxADItem::Recycle));
  });
  if (!option.isAd) return take();
  // The row's table and id identify it in both reports: id 12 of a table "story" gives "story_12".
  const std::string row = fmt::format("{}_{}", info.table, info.id);
  SDKManager::TrackEvent("lv", "plot_trip_" + row);
  SDKManager::ShowVideo(VideoType::plot_get, take, fmt::format("{}_{}", ToString(VideoType::plot_get), row));
}

void TextBoxADItem::Recycle() {
  // The list is kept and the buttons stay visible; they just stop taking clicks.
  for (const Ref<OptionAdItem>& button : optionItems) button->OnDisableBtn();
  ContinueDrama();
}

}  // namespace qingya
