// The events of the game's bus, each with the argument that it carries.
#pragma once

namespace kelm {

enum class enumGameEvent {
  None = 0,
  UI_ChatRefresh = 2,
  UI_RichTextBindEvent_Event = 3,  // RichTextCallBack
  UI_SocialChatRefresh_Event = 4,
  UI_SocialDataRefresh_Event = 5,  // SocialMgr::SocialRetnObj
  UI_SocialSelected_Event = 6,
  UI_MailContactSelected_Event = 7,
  UI_MailItemSelected_Event = 8,
  UI_MailSendClear_Event = 9,
  UI_MailRefresh_Event = 10,
  UI_RefuseInvite_Event = 11,
  Login_Event = 13,  // LoginEventParam
  Logic_Enter = 14,
  Role_Del = 15,
  Player_Info_Update = 16,  // the main player's PlayerProperty, or nothing
  Player_Buff_Update = 17,  // BuffAction
  Player_Point_Update = 18,
  Player_Equip_Update = 19,  // the main player's PlayerProperty
  BagDataChange = 20,        // BagMgr::BagRetnObj
  PlayerDressState = 22,     // int: 0 normal equipment, 1 god equipment
  Instance = 23,             // InstanceMgr::InstanceRetnObj
  Room = 24,                 // RoomMgr::RoomRetnObj
  Compose = 25,
  Equip = 26,           // EquipMgr::EquipRetnObj
  SceneLoad = 27,       // int: always 0
  UI_Skill_Event = 28,  // UISkillMgr::SkillRetnObj
  UI_Pk_Event = 29,     // UIPkMgr::PkModeRetnObj
  UI_Achievement_Event = 30,
  UI_Mall_Event = 31,  // UIMallMgr::MallRetnObj, or nothing
  UI_Team_Event = 33,  // UITeamMgr::TeamRetnObj
  UI_Ranking_Event = 34,
  CollectSkillUpgrade = 35,  // LifeSkillMgr::LifeSkillRetnObj
  MakeSkillUpgrade = 36,
  MakeInfoNotify = 37,        // int: the recipe
  UI_Auto_Event = 41,         // UIAutoEffectMgr::AutoEffectRetnObj
  UI_CampRefresh_Event = 42,  // CampMgr::CampRetnObj
  UI_CampItemRefresh = 43,
  UIAuctionEvent = 44,  // AuctionHouseData::AuctionNetData
  Treasure = 45,        // TreasureMgr::TreasureRetnObj
  UI_Query_Event = 46,
  UIGuildEvent = 47,  // GuildData::GuildUIEvent
  UI_Arena = 48,      // ArenaMgr::ArenaRetnObj
  ChangeEquip = 50,
  Escort = 51,  // EscortMgr::EscortRetn
  UIGainItemInfo = 55,
  UITradeRoad = 56,
  UI_Title_Event = 57,  // TitleMgr::UIevent_titleParam, or nothing
  MainUIBtnTips = 58,   // int
  UI_Activity = 59,     // ActivityMgr::ActivityRetnObj
  UI_Scene = 60,        // bool: whether the main screen may show
  UIFashionEvent = 61,  // FashionData::FashionUIEvent
  UI_Warehouse = 63,
  UI_NewNotify = 64,  // UINewNotifyEvent
  UI_Map = 65,
  UI_TrackerWindowPopUp = 66,  // UITrackerWindowEvent
  UI_Main = 67,
  UI_Chat = 68,
  UI_SevenDays = 69,
  SubPackage = 71,  // SubPackageMgr::SubPackageRetnObj
  UI_Coin = 72,
  Emblem = 73,  // EmblemMgr::EmblemRetnObj
  Firework = 74,
  UI_BOSSInfo = 75,
  ReConnect = 76,
  UI_Marry = 77,
  UI_Ride = 78,
  GE_Update = 79,    // nothing; every frame, before the modules
  Task_Update = 81,  // TaskMgr::TaskRetnObj, or nothing
  Main_Scroll_Event = 82,
  UISelectedActorEvent = 83,  // uint64_t: the actor, 0 for none
  SetQuickBottleEvent = 85,
  ArrivedFightPosition = 86,  // uint64_t: the main player
  ArrivedMapPoint = 87,       // uint64_t: the main player
  Player_Die = 88,
  TipsAnimation = 89,
  Godship = 90,              // GodshipParam
  Compass = 91,              // CompassEventParam
  PlotOver = 92,             // int: the plot
  UI_MonsterAttackBox = 93,  // int: the number of boxes, -1 at the end
  EveryDayVowNotify = 94,
  Number = 95,
};

}  // namespace kelm
