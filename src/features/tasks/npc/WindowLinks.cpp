// The window links of NpcMultiFunction: the links of function type 1, whose parameter names a window of some feature
// and the page to open it on, or an operation of that feature.
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Link.h"
#include "config/tables/Npc.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/quiz/DailyQuestionMgr.h"
#include "features/activities/quiz/WorldQuestionMgr.h"
#include "features/activities/windows/ActivityParam.h"
#include "features/activities/windows/PlagueWinParam.h"
#include "features/bag/windows/UIPackageParam.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/camp/CampMgr.h"
#include "features/camp/WinCampParam.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/GloryParam.h"
#include "features/emblems/StrTipParam.h"
#include "features/emblems/TitleMgr.h"
#include "features/equipment/windows/EquipUI.h"
#include "features/guides/Unlocks.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/GuildBattleData.h"
#include "features/guild/GuildData.h"
#include "features/guild/totems/UIGuildTotem.h"
#include "features/guild/war/GuildCombatMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceParam.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/instances/ladder/SingleChallengeMgr.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/LifeSkillWinParam.h"
#include "features/mail/MailMgr.h"
#include "features/mail/windows/WinMailParam.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/social/SocialMgr.h"
#include "features/social/windows/WinSocialParam.h"
#include "features/tasks/TaskDynamic.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/categories/TaskDynamic_103_Camp.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "features/team/CreateTeamIwinParam.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/CurrencyWinParam.h"
#include "features/trade/NpcShopWinParam.h"
#include "features/trade/SocietyMallWinParam.h"
#include "features/trade/TradeRoadMgr.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/auction/AuctionHouseData.h"
#include "features/welfare/WelfareData.h"
#include "net/GameNetWork.h"
#include "protocol/GuildWar.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Property.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/PlayerAction.h"
#include "world/scene/teleport/circle/TeleportCircleMgr.h"
#include "world/scene/teleport/circle/TeleportCircleUIMgr.h"

namespace kelm {
namespace {

// Message ids for AlertMgr::ShowMsg; kMsgNeedsLevel also takes the required level as an argument.
constexpr int kMsgNotInDungeon = 101006;
constexpr int kMsgNoUnion = 100761;
constexpr int kMsgNeedsLevel = 100210;
constexpr int kMsgNoCamp = 100471;
constexpr int kMsgInvitationShown = 100548;
constexpr int kMsgNoFirstRecharge = 100875;

// Function ids as used in the unlock table. The cases below check them by hand, on top of the
// check that openUI makes through GetFunctionByType.
constexpr int kGloryFunction = 640114001;
constexpr int kSkillUpFunction = 640170013;
constexpr int kSocietyShopFunction = 640117002;
constexpr int kCampFunction = 640111001;
constexpr int kSocialFunction = 640106001;
constexpr int kMailFunction = 640113001;
constexpr int kArenaFunction = 640128001;
constexpr int kLifeSkillFunction = 640115001;

bool Unlocked(int function) {
  return Utility::IsOpenSystem(static_cast<ProtoBuf::FunctionUnlock_ID_TYPE>(function), true);
}

// For windows opened straight through UIMgr; many cases go through the ShowWindow of their
// feature's manager instead.
void Open(WinID id, const Ptr<IWinParam>& param = nullptr) { UIMgr::Inst().Open(id, param, false); }

int PlayerCamp() { return static_cast<int>(CampMgr::Inst().CampID()); }

// Missing player data counts as having no union, so the callers need no null check of their own.
bool HasUnion() {
  const auto property = GameData::playerProperty();
  return property && property->unionID() != 0;
}

// The NPC in dialogue belongs to another camp than the player's.
bool SelectedNpcOfOtherCamp() {
  // An NPC with camp 0 belongs to nobody and passes, as does one without a config row. A player
  // without a camp has camp 0, so every NPC that has a camp counts as another camp's for him.
  const auto npc = ConfigMgr::GetNpcNpcCfg(NpcLogic::Inst().configId());
  return npc && npc->npcCamp != 0 && npc->npcCamp != PlayerCamp();
}

// An empty box, or one that holds something other than an int, reads as 0, which the callers pass
// on as "no particular item or group".
int DataInt(const Any& dataParam) { return As<int>(dataParam).value_or(0); }

void CloseNpcWindow() {
  if (UIMgr::Inst().GetWinShow(WinID::NPC)) UIMgr::Inst().Close(WinID::NPC);
}

template <class T>
Ptr<T> Param() {
  return New<T>();
}

// A category that the task manager does not have hides the button.
bool CategoryButton(enumTaskDynamic key, int npc) {
  const auto category = TaskMgr::Inst().dynamic.getDynamicType(key);
  return category && category->canShowButton(npc);
}

}  // namespace

int NpcMultiFunction::GetFunctionByType(int type) {
  // The first row that lists the link wins, so a link listed by two functions is checked only
  // against the earlier one. The answer 0 means that no function guards the link.
  for (const auto& row : ConfigMgr::Inst().FunctionunlockFunctionUnlock.configs()) {
    if (row->linkUi.Contains(type)) return row->functionId;
  }
  return 0;
}

// Decides only whether the link is offered; openUI does not call it and makes its own checks. An
// id without a case is shown, so a link that needs a condition has to get a case here.
bool NpcMultiFunction::verifyUI(int winid, int linkNpc) {
  switch (winid) {
    case 18:
    case 157: {
      // An NPC without a config row hides the link.
      const auto npc = ConfigMgr::GetNpcNpcCfg(linkNpc);
      return npc && ActorMgr::_campOKPlayer(npc->npcCamp);
    }
    case 103:
      return CategoryButton(enumTaskDynamic::Camp, linkNpc);
    case 177:
      return CategoryButton(enumTaskDynamic::Bounty, linkNpc);
    case 303:
      return CategoryButton(enumTaskDynamic::qingbao, linkNpc);
    case 304:
      return CategoryButton(enumTaskDynamic::dianfu, linkNpc);
    case 164:
      return GuildBattleData::GuildBattleDialogShowFlag();
    case 199:
      return DailyQuestionMgr::Inst().HasOpened();
    case 205:
      // 205 and 206 exclude each other: both need a camp, and VerifyBright then picks which of the
      // two is offered.
      return CampMgr::Inst().CampID() != 0 && !CampMgr::Inst().VerifyBright();
    case 206:
      return CampMgr::Inst().CampID() != 0 && CampMgr::Inst().VerifyBright();
    case 236:
      return GuildCombatMgr::Inst().IsRegisterTime();
    case 237:
      return GuildCombatMgr::Inst().IsEnterTime();
    case 302: {
      // Needs the NPC to be present in the scene, because the union is read from the actor's live
      // property and not from the config.
      const auto npc = ActorMgr::Inst().GetNPCbyId(linkNpc);
      const auto player = GameData::playerProperty();
      return npc && player && npc->GetProperty() && npc->GetProperty()->unionID() == player->unionID();
    }
    default:
      return true;
  }
}

bool NpcMultiFunction::openUI(const std::string& type, const CloseRetn& closeRetn, const Ref<NPCdlgUI>& npcRoot,
                              const Any& dataParam) {
  // Text that is no number becomes 0, which has no case in the other overload.
  return openUI(ParseInt(Trim(type)).value_or(0), closeRetn, npcRoot, dataParam);
}

// The result tells whether the link was dealt with, not whether a window opened: a locked function
// and a refusal in a dungeon both answer true. False means an unknown id, or one of the refusals
// in the cases below, such as a missing union or camp. The checks run in a fixed order: unlock,
// closing table, dungeon, then the link itself.
bool NpcMultiFunction::openUI(int t, const CloseRetn& closeRetn, const Ref<NPCdlgUI>& npcRoot, const Any& dataParam) {
  const auto tell = [&](bool close) {
    if (closeRetn) closeRetn(close);
  };
  // The unlock check comes first so that a locked link tells the NPC window to stay open, before
  // the closing table can tell it to close.
  if (const int function = GetFunctionByType(t); function >= 1 && !Unlocked(function)) {
    tell(false);
    return true;
  }
  // The table closes the NPC window for whole links at once. The cases 200 to 203 and 238 also
  // tell true by themselves, so with a row whose isClose is 1 the callback runs twice for them.
  if (const auto closeTab = ConfigMgr::GetLinkClosetabCfg(t); closeTab && closeRetn && closeTab->isClose == 1) {
    tell(true);
  }
  // In a dungeon only three links go on: 132 (the material page of the package), 213 (the map) and
  // 302 (the guild combat submission). A new link that has to work there must be added to this
  // condition.
  if (SceneMgr::Inst().IsDuplicate() && t != 132 && t != 213 && t != 302) {
    AlertMgr::Inst().ShowMsg(kMsgNotInDungeon);
    return true;
  }
  // Handled ahead of the switch because 101 lies below the range that the next check lets through.
  if (t == 101) {
    const auto param = Param<InstanceParam>();
    param->showType = 1;
    // A group id in dataParam selects that group. Its row may turn showType back to 0: a group
    // with uiEnterType 2 opens with 0, any other group, or none, with 1.
    if (const int group = DataInt(dataParam); group != 0) {
      param->groupID = group;
      const auto row = ConfigMgr::GetDuplicateGroupCfg(group);
      if (row && row->uiEnterType == 2) param->showType = 0;
    }
    InstanceMgr::Inst().ShowWindow(WinID::Instance, param);
    return true;
  }
  // Cases in the switch are reached only for 107 to 304. A new id outside these bounds needs them
  // widened, or its case would never run.
  if (t < 107 || t > 304) return false;

  // Returns the parameter without opening the window, so that a case can set more fields first, as
  // 130 does with isOpenPoint.
  const auto bag = [](WinBagParam::ModuleType type) {
    const auto param = Param<WinBagParam>();
    param->m_Type = type;
    return param;
  };
  const auto equip = [](EEquipType type) {
    const auto param = Param<EquipWinparam>();
    param->equipType = type;
    Open(WinID::Equip, param);
  };
  // The parameter is also kept in the singleton, where other code can reach it after the window
  // has opened; each opening replaces the previous one. The method is static, hence the call to
  // Inst.
  const auto package = [](PackageType type) {
    auto& self = Inst();
    self.packageParam = Param<UIPackageParam>();
    self.packageParam->type = type;
    Open(WinID::Package, self.packageParam);
  };
  const auto activity = [](int type) {
    const auto param = Param<ActivityParam>();
    param->m_Type = type;
    ActivityMgr::Inst().ShowWindow(WinID::Activity, param);
  };
  // The shop type comes from the case and the item from dataParam, with 0 when the link brings no
  // item.
  const auto campShop = [&](int shopType) {
    const auto param = Param<CurrencyWinParam>();
    param->shopType = shopType;
    param->itemID = DataInt(dataParam);
    UIMallMgr::Inst().ShowWindow(WinID::CampShop, param);
  };
  const auto strengthenTip = [](StrtipType type) {
    const auto param = Param<StrTipParam>();
    param->type = type;
    Open(WinID::StrengthenTip, param);
  };
  // Without a union only the message appears; the cases 232 to 235 answer true either way.
  const auto totem = [] {
    if (!HasUnion()) {
      AlertMgr::Inst().ShowMsg(kMsgNoUnion);
      return;
    }
    UIGuildTotem::Open(ResMgr::Inst().root());
  };

  switch (t) {
    // Windows with no parameter.
    case 119:
      Open(WinID::GuildCoffers);
      return true;
    case 138:
      Open(WinID::Equip);
      return true;
    case 147:
      // The answer is true even when the function is locked, since the link itself is known. The
      // cases 148 and 159 follow the same pattern.
      if (Unlocked(kGloryFunction)) TitleMgr::Inst().ShowWindow(WinID::Glory, nullptr);
      return true;
    case 150:
      ActivityMgr::Inst().ShowWindow(WinID::Activity, nullptr);
      return true;
    case 160:
      Open(WinID::Task);
      return true;
    case 176:
      // The world boss's ranking window belongs to the activities.
      ActivityMgr::Inst().ShowWindow(WinID::WorldBoss, nullptr);
      return true;
    case 177:
      Open(WinID::TaskUI_102);
      return true;
    case 180:
      Open(WinID::Warehouse);
      return true;
    case 184:
      Open(WinID::AutoFightSet);
      return true;
    case 190:
      Open(WinID::FrameLowTip);
      return true;
    case 191:
      Open(WinID::StarSoul);
      return true;
    case 195:
      Open(WinID::SevenDays);
      return true;
    case 213:
      Open(WinID::MapUI);
      return true;
    case 215:
      Open(WinID::Ranking);
      return true;
    case 236:
      GuildCombatMgr::Inst().ShowWindow(WinID::GuildCombatSignup, nullptr);
      return true;
    case 237:
      GuildCombatMgr::Inst().ShowWindow(WinID::GuildCombatEnter, nullptr);
      return true;
    case 239:
      SingleChallengeMgr::Inst().ShowWindow(WinID::SingleChallenge, nullptr);
      return true;

    // Windows with a parameter.
    case 120:
    case 241: {
      // The two refusals answer differently: a locked function gives true, a missing union gives
      // false after its message.
      if (!Unlocked(kSkillUpFunction)) return true;
      if (!HasUnion()) {
        AlertMgr::Inst().ShowMsg(kMsgNoUnion);
        return false;
      }
      const auto param = bag(WinBagParam::ModuleType::SillUp);
      param->m_secondType = 2;
      Open(WinID::Bag, param);
      return true;
    }
    case 128: {
      // Compares the level here instead of calling Unlocked, so that the message can name the
      // level required. Without player data the level is 0, which fails for any positive
      // unlockLevel; without a row the check is skipped.
      const auto function = ConfigMgr::GetFunctionunlockFunctionUnlockCfg(kSocietyShopFunction);
      const auto property = GameData::playerProperty();
      const int level = property ? static_cast<int>(property->level()) : 0;
      if (function && level < function->unlockLevel) {
        AlertMgr::Inst().ShowMsg(kMsgNeedsLevel, function->unlockLevel);
        return false;
      }
      // Refuses without a message. The shop is tied to the NPC in dialogue, whose config id goes
      // into the parameter below.
      if (SelectedNpcOfOtherCamp()) return false;
      const auto param = Param<SocietyMallWinParam>();
      param->m_npcId = NpcLogic::Inst().configId();
      param->m_Type = 0;
      UIMallMgr::Inst().ShowWindow(WinID::SocietyShop, param);
      return true;
    }
    case 129:
      Open(WinID::Bag, bag(WinBagParam::ModuleType::PlayerAttrsInfo));
      return true;
    case 130: {
      const auto param = bag(WinBagParam::ModuleType::PlayerAttrsInfo);
      param->isOpenPoint = true;
      Open(WinID::Bag, param);
      return true;
    }
    case 131:
      package(PackageType::Equip);
      return true;
    case 132:
      package(PackageType::Material);
      return true;
    case 133:
      package(PackageType::Other);
      return true;
    case 134:
      package(PackageType::All);
      return true;
    case 135:
      Open(WinID::Bag, bag(WinBagParam::ModuleType::Godship));
      return true;
    case 136:
      Open(WinID::Bag, bag(WinBagParam::ModuleType::Skill));
      return true;
    case 137: {
      const auto param = Param<GloryParam>();
      param->type = GloryType::Title;
      TitleMgr::Inst().ShowWindow(WinID::Glory, param);
      return true;
    }
    case 139:
      equip(EEquipType::ERefine);
      return true;
    case 140:
      equip(EEquipType::EInlay);
      return true;
    case 141:
      equip(EEquipType::ERecycle);
      return true;
    case 142:
      equip(EEquipType::ERune);
      return true;
    case 146:
      equip(EEquipType::ECompose);
      return true;
    case 240:
      equip(EEquipType::EClear);
      return true;
    case 156: {
      const auto param = Param<PlagueWinParam>();
      // A player already in the queue gets type 2, one who is not gets type 1.
      param->plagueType = ActivityMgr::Inst().isInQueue() ? 2 : 1;
      ActivityMgr::Inst().ShowWindow(WinID::PlagueActivity, param);
      return true;
    }
    case 157: {
      if (SelectedNpcOfOtherCamp()) return false;
      const auto param = Param<NpcShopWinParam>();
      param->m_npcId = NpcLogic::Inst().configId();
      param->m_Type = 1;
      UIMallMgr::Inst().ShowWindow(WinID::NPCShop, param);
      return true;
    }
    case 158: {
      if (!Unlocked(kCampFunction)) return true;
      // Before the player has joined a camp there is no camp page to show, only the choice of one.
      if (CampMgr::Inst().CampID() == 0) {
        CampMgr::Inst().ShowWindow(WinID::CampSelect, nullptr);
        return true;
      }
      const auto param = Param<WinCampParam>();
      param->page = 1;
      CampMgr::Inst().ShowWindow(WinID::Camp, param);
      return true;
    }
    case 159:
      if (Unlocked(kSocialFunction)) SocialMgr::Inst().ShowWindow(WinID::Social, Param<WinSocialParam>());
      return true;
    case 161: {
      const auto param = Param<InstanceParam>();
      param->showType = 0;
      InstanceMgr::Inst().ShowWindow(WinID::Instance, param);
      return true;
    }
    case 165:
      // The fight information exists only for members of a camp, so this refuses with a message
      // where 158 and 193 offer the choice of a camp.
      if (CampMgr::Inst().CampID() == 0) {
        AlertMgr::Inst().ShowMsg(kMsgNoCamp);
        return false;
      }
      CampMgr::Inst().ShowWindow(WinID::CampFightInfo, nullptr);
      return true;
    case 181: {
      const auto param = Param<TeleportCircleParam>();
      param->m_Type = TeleportCircleMode::AllMaps;
      Open(WinID::TeleportCircle, param);
      return true;
    }
    case 193:
      // Like 158, but without the check of kCampFunction and without a page in the parameter.
      if (CampMgr::Inst().CampID() != 0) {
        CampMgr::Inst().ShowWindow(WinID::Camp, nullptr);
      } else {
        CampMgr::Inst().ShowWindow(WinID::CampSelect, nullptr);
      }
      return true;
    case 196:
    case 197: {
      if (!Unlocked(kMailFunction)) return true;
      const auto param = Param<WinMailParam>();
      // Both links open the same mail window; only 196 sets write, so 197 opens it with write
      // false.
      param->write = t == 196;
      MailMgr::Inst().ShowWindow(WinID::Mail, param);
      return true;
    }
    case 198:
      activity(3);
      return true;
    case 212:
      activity(2);
      return true;
    case 209:
      campShop(1);
      return true;
    case 210:
      campShop(2);
      return true;
    case 211:
      campShop(3);
      return true;
    case 217:
      // The order matters: an invitation window on screen blocks everything else with a message,
      // then a player with a team gets the team window, and only a player without one asks the
      // server for a new team.
      if (UIMgr::Inst().GetWinShow(WinID::InstanceInvite)) {
        AlertMgr::Inst().ShowMsg(kMsgInvitationShown);
      } else if (UITeamMgr::Inst().isHaveTeam) {
        const auto param = Param<CreateTeamIwinParam>();
        param->m_Type = 1;
        UITeamMgr::Inst().ShowWindow(WinID::CreateTeam, param);
      } else {
        UITeamMgr::Inst().RequestCreateTeam();
      }
      return true;
    case 219:
      strengthenTip(StrtipType::All);
      return true;
    case 220:
      strengthenTip(StrtipType::Equip);
      return true;
    case 221:
      strengthenTip(StrtipType::Exp);
      return true;
    case 222:
      strengthenTip(StrtipType::Gold);
      return true;
    case 223:
      strengthenTip(StrtipType::Material);
      return true;

    // Operations of other features.
    case 107:
      AuctionHouseData::Instance().OpenAuction(DataInt(dataParam));
      return true;
    case 108:
      // The worship window is opened for the NPC in dialogue, by its config id and not by its
      // actor id.
      CampMgr::Inst().OpenWorshipUI(NpcLogic::Inst().configId());
      return true;
    case 109:
      // The main window is opened first, then the camp category tries its own. Without that
      // category nothing opens, and the link still counts as handled.
      if (const auto camp = TaskMgr::Inst().dynamic.getDynamicType(enumTaskDynamic::Camp)) {
        Open(WinID::Main);
        if (const auto cards = As<TaskDynamic_103_Camp>(camp)) cards->TryOpenWindow();
      }
      return true;
    case 110:
      CampMgr::Inst().CampElectionWin();
      return true;
    case 111:
      CampMgr::Inst().CampVoteWin();
      return true;
    case 113:
      CampMgr::Inst().CampChallengeRequest();
      return true;
    case 114:
    case 126:
    case 187:
    case 207:
      // These ids do nothing but are accepted. Without their cases they would reach the default
      // and answer false, as an unknown link does.
      return true;
    case 116:
      TaskNet::RefreshUnionTask();
      return true;
    case 117:
      GuildData::Inst().OpenGuild();
      return true;
    case 121:
      TradeRoadMgr::Inst().OpenGuildShop();
      return true;
    case 122:
      CloseNpcWindow();
      GuildActivity::Inst().UnionScoreRankReq();
      return true;
    case 125:
      TradeRoadMgr::Inst().RequestAllTips();
      TradeRoadMgr::Inst().SetRunBusinessCurrentLayer(1);
      NpcLogic::Inst().TrySelectNPCRepeat();
      return true;
    case 127:
      GuildData::Inst().OpenGuildSupplies();
      return true;
    case 148:
      if (Unlocked(kArenaFunction)) ArenaMgr::Inst().ArenaInfoRequset();
      return true;
    case 151:
      // The first argument of OpenMall does not follow the link ids: 151 to 154 pass 0, 2, 1 and
      // 5, while 185 and 186 pass 3 and 4. The second is the item from dataParam, or 0.
      UIMallMgr::Inst().OpenMall(0, DataInt(dataParam));
      return true;
    case 152:
      UIMallMgr::Inst().OpenMall(2, DataInt(dataParam));
      return true;
    case 153:
      UIMallMgr::Inst().OpenMall(1, DataInt(dataParam));
      return true;
    case 154:
      UIMallMgr::Inst().OpenMall(5, DataInt(dataParam));
      return true;
    case 185:
      UIMallMgr::Inst().OpenMall(3, DataInt(dataParam));
      return true;
    case 186:
      UIMallMgr::Inst().OpenMall(4, DataInt(dataParam));
      return true;
    case 155:
      WelfareData::Instance().OpenWelfare();
      return true;
    case 162:
    case 163: {
      CloseNpcWindow();
      // These requests take the actor id of the NPC in dialogue, a 64-bit value, where the shop
      // cases take its config id.
      const uint64_t npc = NpcLogic::Inst().actorId();
      if (t == 162) {
        GuildActivity::Inst().ActivityStartFight(npc);
      } else {
        GuildActivity::Inst().ActivityStartMoney(npc);
      }
      return true;
    }
    case 164:
      // The dialog is shown by the NPC window itself, so a link run from elsewhere, with an empty
      // npcRoot, does nothing and still answers true.
      if (npcRoot) npcRoot->ShowGuildBattleDialog();
      return true;
    case 170:
    case 171:
    case 172:
    case 173:
    case 174:
      OpenLifeSkillMakeUI(t, dataParam);
      return true;
    case 179:
      ActivityMgr::Inst().RequestKillingInfo();
      return true;
    case 188:
      // Stops a running route before asking for the return to the guild's scene.
      PlayerAction::Stop_mapfind(true, true);
      GuildData::Inst().UnionReturnSceneReq();
      return true;
    case 189:
    case 208:
      FashionData::Instance().JumpRide();
      return true;
    case 192:
      // The activity window is closed before the quiz tries to open, so the two do not stand on
      // top of each other.
      if (UIMgr::Inst().GetWinShow(WinID::Activity)) UIMgr::Inst().Close(WinID::Activity);
      WorldQuestionMgr::Inst().TryOpen();
      return true;
    case 194:
      WelfareData::Instance().OpenOperate();
      return true;
    case 199:
      CloseNpcWindow();
      DailyQuestionMgr::Inst().TryOpen();
      return true;
    case 200:
    case 201:
    case 202:
    case 203:
      OpenLifeSkillCollectUI(t, dataParam);
      tell(true);
      return true;
    case 204:
      WelfareData::Instance().OpenPurchase();
      return true;
    case 216:
      // An FRIndex of -1 means that there is no first recharge to show, so a message takes the
      // place of the window.
      if (WelfareData::Instance().FRIndex == -1) {
        AlertMgr::Inst().ShowMsg(kMsgNoFirstRecharge);
      } else {
        WelfareData::Instance().OpenFirstRechargeUI();
      }
      return true;
    case 218:
      WelfareData::Instance().JumpOperate(static_cast<WelfareData::OperateType>(1));
      return true;
    case 224:
      FashionData::Instance().JumpFashion();
      return true;
    case 225:
      // The same request as 148 without its check of kArenaFunction; only the general unlock check
      // at the top applies.
      ArenaMgr::Inst().ArenaInfoRequset();
      return true;
    case 226:
    case 227:
    case 228:
    case 229:
    case 230:
    case 231: {
      // Indexed by t - 226, so the table needs one entry for each case above. 226 and 227 share
      // page 0; 229 gives index 3 and so page 2.
      constexpr int kEmblemPages[] = {0, 0, 1, 2, 3, 4};
      EmblemMgr::Inst().OpenEmblemInfo(static_cast<EmblemMgr::EModuleType>(kEmblemPages[t - 226]));
      return true;
    }
    case 232:
    case 233:
    case 234:
    case 235:
      totem();
      return true;
    case 238:
      // Closes the NPC window whatever TryOpen came to, since its outcome is not looked at.
      TeleportCircleMgr::Inst().TryOpen();
      tell(true);
      return true;
    case 302:
      GuildCombatMgr::Inst().ReqSubmit();
      return true;
    case 303:
    case 304:
      // Both links first reset the player's action and clear the tracker's selection, then differ
      // only in the request they send.
      PlayerAction::Reset(false);
      MainTrackerMgr::selectId(0);
      if (t == 303) {
        GameNetWork::Inst().SendDataToLogicServer(GetIntellRewardInfoReq());
      } else {
        GameNetWork::Inst().SendDataToLogicServer(ReceiveAtiMissionReq());
      }
      return true;
    default:
      // Reached by ids inside the range that have no case; the caller learns that nothing was run.
      return false;
  }
}

// Expects 170 to 174. When the function is locked nothing opens, and openUI answers true all the
// same.
void NpcMultiFunction::OpenLifeSkillMakeUI(int typeInt, const Any& dataParam) {
  if (!Unlocked(kLifeSkillFunction)) return;
  const auto param = Param<LifeSkillWinParam>();
  param->vocation = -1;
  param->skillType = LifeSkilType::Make;
  // Makes the index start at 1: 170 gives 1 and 174 gives 5. It has to be set before the level,
  // which is looked up by it.
  param->selIndex = typeInt - 169;
  param->itemID = DataInt(dataParam);
  param->level = LifeSkillMgr::Inst().GetMakeSkillLevel(param->selIndex);
  LifeSkillMgr::Inst().ShowWindow(WinID::LifeSkill, param);
}

// The counterpart for collecting, for 200 to 203. The caller closes the NPC window afterwards even
// when the function is locked.
void NpcMultiFunction::OpenLifeSkillCollectUI(int typeInt, const Any& dataParam) {
  if (!Unlocked(kLifeSkillFunction)) return;
  const auto param = Param<LifeSkillWinParam>();
  param->vocation = 0;
  param->skillType = LifeSkilType::Collect;
  // 200 gives 1 and 203 gives 4. The same number is cast to CollectSkillType below, so the link
  // ids have to stay in the order of that enum.
  param->selIndex = typeInt - 199;
  param->itemID = DataInt(dataParam);
  param->level = LifeSkillMgr::Inst().GetCollectSkillLevel(static_cast<CollectSkillType>(param->selIndex));
  LifeSkillMgr::Inst().ShowWindow(WinID::LifeSkill, param);
}

}  // namespace kelm
