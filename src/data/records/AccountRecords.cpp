/*
 * Changes the records of the account, the platform rewards and the options. Most setters go
 * through `Set`; the reward setters also broadcast an event after the change, so that listeners
 * read the new state. The name and avatar take another path, through a `Profile` outside the saved
 * records.
 */
#include "data/records/AccountRecords.h"

#include "data/records/SavedRange.h"
#include "framework/EventSystem.h"

namespace qingya {
namespace {

// Shared by the four name and head accessors; a field added here does not reach the save.
struct Profile {
  std::string name;
  std::string head;
};

}  // namespace

void AccountDataManager::SaveOpenId(std::string id) {
  Data().OpenId = std::move(id);
  WriteNow();
}

void AccountDataManager::SaveId(std::string clickId, std::string projectId, std::string promotionId,
                                std::string creativeType) {
  Set(&AccountData::Click_id, std::move(clickId));
  Set(&AccountData::Projectid, std::move(projectId));
  Set(&AccountData::Promotionid, std::move(promotionId));
  Set(&AccountData::Creativetype, std::move(creativeType));
}

// A query without the member, or with an empty one, leaves the stored text alone.
void AccountDataManager::SaveQuery(std::string_view query) {
  std::string text = ReadJsonMember(query, "query");
  if (!text.empty()) Set(&AccountData::Query, std::move(text));
}

const std::string& AccountDataManager::Name() { return RunLocal<Profile>().name; }

const std::string& AccountDataManager::Head() { return RunLocal<Profile>().head; }

void AccountDataManager::SetName(std::string name) { RunLocal<Profile>().name = std::move(name); }

void AccountDataManager::SetHead(std::string head) { RunLocal<Profile>().head = std::move(head); }

void DouYinDataManager::SetIsSideBarEnter(bool isSideBar) {
  // Broadcasts only when the value changes, unlike the three setters below, which do so on every
  // call.
  if (Update(Data().isSideBar, isSideBar)) EventSystem::Broadcast(Const::Event_SidebarChange);
}

void DouYinDataManager::SetAddDesktop() {
  Set(&DouYinData::isAddDesktop, true);
  EventSystem::Broadcast(Const::Event_DesktopChange);
}

// Records the claim and tells listeners; the reward itself is not granted here.
void DouYinDataManager::GetSideBarAward() {
  Set(&DouYinData::isSideBarGet, true);
  EventSystem::Broadcast(Const::Event_SidebarChange);
}

void DouYinDataManager::GetDesktopAward() {
  Set(&DouYinData::isGetDesktop, true);
  EventSystem::Broadcast(Const::Event_DesktopChange);
}

// Both volumes are held to 0 to 100; the two switches need no check.
void OptionsData::KeepInRange() {
  const SavedRange range("OptionsData");
  range.Keep("MusicVolume", MusicVolume, 0, kMaxVolume);
  range.Keep("SoundVolume", SoundVolume, 0, kMaxVolume);
}

}  // namespace qingya
