#pragma once

/// The ids of the events that go over the `EventSystem`.
namespace qingya::Const {

// A record has changed, or the story log waits for a choice.
inline constexpr int Event_FairyStoneChanage = 101;
inline constexpr int Event_AtmaChanage = 102;
inline constexpr int Event_BoxInfoChanage = 103;
inline constexpr int Event_RoleInfoChanage = 104;
inline constexpr int Event_KnapsackChanage = 105;
inline constexpr int Event_SystemKnapsackChanage = 106;
inline constexpr int Event_EquipChanage = 107;
inline constexpr int Event_TaskProgressChanage = 108;
inline constexpr int Event_BattleIntervalChanage = 109;
inline constexpr int Event_PauseDrama = 110;
inline constexpr int Event_ContinueDrama = 111;
inline constexpr int Event_ExperienceBuffChanage = 112;
inline constexpr int Event_ExperienceAwardChanage = 113;
inline constexpr int Event_ExperienceHpChanage = 114;
inline constexpr int Event_ExperienceRecoverHp = 115;

// Tutorial triggers. Each carries the `GuideType` of the guide that it starts.
inline constexpr int Event_NextGuideStep = 201;
inline constexpr int Event_DieGuide = 202;
inline constexpr int Event_TalentGuide = 203;
inline constexpr int Event_BoxGuide = 204;
inline constexpr int Event_SystemStoreGuide = 205;
inline constexpr int Event_DramaRecordGuide = 206;
inline constexpr int Event_ShopGuide = 207;
inline constexpr int Event_TaskGuide = 208;

// Battle.
inline constexpr int Event_EndBout = 301;
inline constexpr int Event_PlayerAttackFront = 302;
inline constexpr int Event_PlayerAttackLater = 303;

// Platform features.
inline constexpr int Event_SidebarChange = 401;
inline constexpr int Event_RecordStateChange = 402;
inline constexpr int Event_DesktopChange = 403;

}  // namespace qingya::Const
