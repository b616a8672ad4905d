// What the feature buttons of the main screen do.
#include "features/activities/windows/ActivityParam.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/camp/CampMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "features/guides/Unlocks.h"
#include "features/guild/GuildData.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/mail/windows/WinMailParam.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/social/windows/WinSocialParam.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "features/trade/windows/WinMallParam.h"
#include "features/welfare/WelfareData.h"
#include "hud/MainUI.h"
#include "login/sdk/TrackingSdk.h"
#include "login/sdk/VorskSDKManager.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/utility/Controls.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using enum FunctionUnlock_ID_TYPE;
using Utility::IsOpenSystem;

constexpr int kMsgNotOnThisMap = 100577;
constexpr int kMsgNotInExile = 100579;
constexpr int kStrengthenAdviceLink = 219;  // The advice window, on all its topics.
// The life skills' window, through its link. Gathering shares the skills' unlock, so the entry is open wherever
// gathering is.
constexpr int kLifeSkillLink = 200;

// The parameter tells a window how to start, for example on which page; without one the window
// gets null.
void Show(WinID window, const Ptr<IWinParam>& param = nullptr) { UIMgr::Inst().Open(window, param); }

// The page is a path of group and entry, such as "UIButton/Mall". The groups are UIButton for the
// main display and CharacterButton for the character menu.
void Track(const std::string& page) { VorskSDKManager::Inst().track().NormalTrack(page); }

// The attributes and the skills are pages of the bag window, so RoleBtnEvent and SkillBtnEvent
// both come through here and differ only in the page.
void ShowCharacterSheet(WinBagParam::ModuleType page) {
  const auto param = New<WinBagParam>();
  param->m_Type = page;
  Show(WinID::Bag, param);
}

}  // namespace

// The single answer of the entries at the end of the file, so a change here reaches them all.
void MainUI::ShowWaitOpen() { UIUtility::WaitOpen(); }

// ArenaClickEvent gives this message when the current scene is the prison.
void MainUI::ShowUninto() { AlertMgr::Inst().ShowMsg(kMsgNotInExile); }

void MainUI::WelfareClickEvent() {
  WelfareData::Instance().OpenWelfare();
  Track("UIButton/Welfare");
}

void MainUI::ActivityClickEvent() {
  // A locked function ends the handler before the tracking, so a press on a locked entry is not
  // counted as a visit. The other handlers that check first and track later keep the same order.
  if (!IsOpenSystem(FunctionUnlock_ID_TYPE_ACTIVE_OPEN)) return;
  Track("UIButton/Adventure");
  const auto param = New<ActivityParam>();
  // The window has several pages, so the entry names the daily one.
  param->m_Type = ActivityParam::kDailyPage;
  Show(WinID::Activity, param);
}

void MainUI::ShopClickEvent() {
  if (!IsOpenSystem(FunctionUnlock_ID_TYPE_SHOPPING)) return;
  Track("UIButton/Mall");
  // A fresh parameter with its defaults, as nothing is chosen in advance.
  Show(WinID::Mall, New<WinMallParam>());
}

void MainUI::WelfareMallClickEvent() {
  if (!IsOpenSystem(FunctionUnlock_ID_TYPE_WELFARESHOP)) return;
  Track("UIButton/Sale");
  Show(WinID::WelfareMall);
}

void MainUI::ArenaClickEvent() {
  if (!IsOpenSystem(FunctionUnlock_ID_TYPE_ARENA)) return;
  if (SceneMgr::Inst().IsPrison()) {
    ShowUninto();
  } else {
    // Sends a request for the arena's data; no window is opened here.
    ArenaMgr::Inst().ArenaInfoRequset();
  }
}

void MainUI::RankClickEvent() {
  if (!IsOpenSystem(FunctionUnlock_ID_TYPE_RANKINGLIST)) return;
  Show(WinID::Ranking);
  Track("UIButton/Rank");
}

void MainUI::FriendClickEvent() {
  // The unlock is tested first, so no parameter is made for a locked entry.
  if (IsOpenSystem(FunctionUnlock_ID_TYPE_FRIEND)) Show(WinID::Social, New<WinSocialParam>());
}

void MainUI::GoToCampClickEvent() {
  // A camp id of 0 means that no camp has been joined, so the choice of camps opens; another id,
  // such as 2, opens the camp's own window.
  if (IsOpenSystem(FunctionUnlock_ID_TYPE_CAMP)) Show(CampMgr::Inst().CampID() != 0 ? WinID::Camp : WinID::CampSelect);
}

void MainUI::SaleClickEvent() {
  // AuctionHouseData opens the window itself, so the handler adds just the tracking.
  AuctionHouseData::Instance().OpenAuction(0);
  Track("UIButton/Market");
}

void MainUI::StarSoulOpenEvent() {
  if (!IsOpenSystem(FunctionUnlock_ID_TYPE_PANDOS)) return;
  // The unlock is not enough: the scene must also allow the player to be moved away, or a message
  // takes the window's place.
  if (SceneMgr::Inst().EnableTrans()) {
    Show(WinID::StarSoul);
  } else {
    AlertMgr::Inst().ShowMsg(kMsgNotOnThisMap);
  }
}

void MainUI::SevenDaysEvent() {
  // The unlock is the one test here. When the activity is overdue, MainUI::SevenDays hides the
  // entry and closes the window.
  if (IsOpenSystem(FunctionUnlock_ID_TYPE_SEVEN_TARGET)) Show(WinID::SevenDays);
}

void MainUI::RoleBtnEvent() {
  // The attributes page needs no unlock.
  ShowCharacterSheet(WinBagParam::ModuleType::PlayerAttrsInfo);
  Track("CharacterButton/Charactor");
}

void MainUI::EquipBtnEvent() {
  if (!IsOpenSystem(FunctionUnlock_ID_TYPE_COMPOUND)) return;
  Show(WinID::Equip);
  Track("CharacterButton/Equipment");
}

// An entry whose function is locked says so, as those that open a window of this screen do.
void MainUI::RideBtnEvent() {
  if (!IsOpenSystem(FunctionUnlock_ID_TYPE_FASHION_CLOTHES)) return;
  // FashionData opens the window, so no WinID appears here.
  FashionData::Instance().OpenSurface();
  Track("CharacterButton/Appearance");
}

void MainUI::FuYeBtnEvent() {
  if (!IsOpenSystem(FunctionUnlock_ID_TYPE_BYWORK)) return;
  // The window is reached through its link number and not a WinID, as in StrengthTipClickEvent.
  NpcMultiFunction::openUI(kLifeSkillLink);
  Track("CharacterButton/LifeSkill");
}

void MainUI::AchieventBtnEvent() {
  if (!IsOpenSystem(FunctionUnlock_ID_TYPE_ACHIEVEMENT)) return;
  Show(WinID::Glory);
  Track("CharacterButton/Honor");
}

void MainUI::CampBtnEvent() {
  // The shortcut's handler holds the unlock check and the choice of window, so both entries lead
  // to the same place.
  GoToCampClickEvent();
  Track("CharacterButton/Camp");
}

void MainUI::SportsBtnEvent() {
  if (!IsOpenSystem(FunctionUnlock_ID_TYPE_EMBLEM)) return;
  // Opens the emblems on their inlay page, under the emblem unlock. The arena has its own entry in
  // ArenaClickEvent, although the page tracked below is named after it.
  EmblemMgr::Inst().OpenEmblemInfo(EmblemMgr::EModuleType::EInlay);
  Track("CharacterButton/Arena");
}

void MainUI::GuildBtnEvent() {
  if (!IsOpenSystem(FunctionUnlock_ID_TYPE_UNION)) return;
  // GuildData opens the window. It also holds the callback that OnStarted sets, through which the
  // character menu can be closed.
  GuildData::Instance().OpenGuild();
  Track("CharacterButton/Guild");
}

// This handler and the next three pass straight on to WelfareData, which has a separate method for
// each window.
void MainUI::OperateClickEvent() { WelfareData::Instance().OpenOperate(); }
void MainUI::RechargeActivityClickEvent() { WelfareData::Instance().OpenPurchase(); }
void MainUI::TodayLimitClickEvent() { WelfareData::Instance().OpenTodayLimitUI(); }
void MainUI::FirstRechargeClickEvent() { WelfareData::Instance().OpenFirstRechargeUI(); }
// Goes through a link, as the life skills do, with the number that shows the advice on all its
// topics.
void MainUI::StrengthTipClickEvent() { NpcMultiFunction::openUI(kStrengthenAdviceLink); }
void MainUI::GMClickEvent() { Show(WinID::GM); }
void MainUI::GoToLevelClickEvent() { Show(WinID::Instance); }
void MainUI::SmithingClickEvent() { Show(WinID::Equip); }
// Shares the window of RoleBtnEvent and asks for another page of it.
void MainUI::SkillBtnEvent() { ShowCharacterSheet(WinBagParam::ModuleType::Skill); }
// The mail window is given a default parameter, like the mall and the social window.
void MainUI::EmailEvent() { Show(WinID::Mail, New<WinMailParam>()); }
void MainUI::SetBtnEvent() { Show(WinID::SystemSetting); }
void MainUI::GuideBtnEvent() { Show(WinID::Guide); }

// This handler and those below it are named in the HANDLERS list in MainUI.cpp. When a feature
// opens, change the body and keep the name, or change both places together.
void MainUI::VipBtnClickEvent() { ShowWaitOpen(); }
void MainUI::BuyTiLiClickEvent() { ShowWaitOpen(); }
void MainUI::BuyGoldClickEvent() { ShowWaitOpen(); }
void MainUI::BuyDiamondClickEvent() { ShowWaitOpen(); }
void MainUI::DisCountClickEvent() { ShowWaitOpen(); }
void MainUI::RechargeClickEvent() { ShowWaitOpen(); }
void MainUI::OkClickEvent() { ShowWaitOpen(); }
void MainUI::GoToUnionClickEvent() { ShowWaitOpen(); }
void MainUI::GeniusClickEvent() { ShowWaitOpen(); }
void MainUI::MercenaryClickEvent() { ShowWaitOpen(); }
void MainUI::SidelineClickEvent() { ShowWaitOpen(); }
void MainUI::DailyBtnEvent() { ShowWaitOpen(); }
void MainUI::DressBtnEvent() { ShowWaitOpen(); }
void MainUI::BecomeStrongEvent() { ShowWaitOpen(); }
void MainUI::PKBtnEvent() { ShowWaitOpen(); }
void MainUI::RechargeEvent() { ShowWaitOpen(); }

}  // namespace kelm
