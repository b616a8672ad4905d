#include "bench/WindowTour.h"

#include "bench/BenchClient.h"

#include "combat/buffs/BuffMgr.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Area.h"
#include "core/GlobalSettings.h"
#include "engine/scene/Scene.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/WinBagParam.h"
#include "features/bag/windows/materials/MaterialSourceParam.h"
#include "features/bag/windows/operate/ItemSelectUI.h"
#include "features/chat/broadcast/FireworkMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/guides/windows/VoiceOverUIMgr.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/war/UIGuildCombatRelive.h"
#include "features/guild/windows/cloud/UICloudResult.h"
#include "features/instances/InstanceMgr.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialItem.h"
#include "features/social/interact/SocialInteractUI.h"
#include "features/social/windows/WinInteractUIParam.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/trade/UIMallMgr.h"
#include "features/trade/quickbuy/QuickToBuyTipParam.h"
#include "features/welfare/notices/UIPoster.h"
#include "features/welfare/offers/UITodayLimit.h"
#include "hud/buffs/BuffListUI.h"
#include "hud/maps/OneMapUI.h"
#include "sandbox/server/SandboxInstances.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SampleTips.h"
#include "tests/support/TalkLines.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/alerts/AlertParam.h"
#include "ui/framework/alerts/AreaTipUIMgr.h"
#include "ui/framework/tips/BtnTipsUi.h"
#include "ui/framework/tips/CommonTipsUI.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/scene/SJO.h"
#include "world/scene/SceneLogic.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

// Rows of the sandbox's tables that these windows show.
constexpr int kEdda = 140100004;
constexpr uint64_t kTomas = 500002;
constexpr int kGreyWeekOffer = 8600201;
constexpr int kBarrow = 7200201;
constexpr int kCloudTrain = 7200801;
constexpr int kFireworkEffect = 85000001;
constexpr int kNarrationFirst = 420200001;
constexpr int kNarrationSecond = 420200002;
constexpr int kHerb = 180101001;
constexpr int kOre = 180102001;
constexpr int kCrystal = 180102003;
constexpr int kSilk = 181501004;
constexpr int kEmberWardLevel2 = 283010112;
constexpr int kLanternPoster = 700200002;

// True if it opened the window already.
bool PrepareToOpen(WinID id, Ptr<IWinParam>& param) {
  switch (id) {
    case WinID::GM:
      GlobalSettings::ShowLoginChange = true;
      return false;
    case WinID::Msg:
      AlertMgr::Inst().Show(AlertType::MSG, "There is no room in your bag.");
      return true;
    case WinID::NPC: {
      NpcLogic& talk = NpcLogic::Inst();
      talk.effectTalk = {Line(kEdda, "The vale road is safe by day."), Line(0, "Then I will go by day.")};
      talk.SetDlgTypeMaster(enumNPCdlgType::effectTalk, true);
      return true;
    }
    case WinID::AreaTip: {
      const auto row = New<AreaAreaConfig>();
      row->name = "Miller's Ford";
      row->showType = 1;
      SceneLogic::Inst().nowArea = New<PlacedArea>(PlacedArea{.conf = row});
      AreaTipUIMgr::intoNewMap = true;
      return false;
    }
    case WinID::QuickToBuyTip: {
      const auto tip = New<QuickToBuyTipParam>();
      tip->item = UIMallMgr::Inst().GetMallInfoByID(kGreyWeekOffer);
      param = tip;
      return false;
    }
    case WinID::SocialInteract: {
      const auto item = New<SocialItem>();
      item->actorID = kTomas;
      item->name = "Tomas Reed";
      const auto menu = New<WinInteractUIParam>();
      menu->interactType = static_cast<int>(SocialInteractType::Friend);
      menu->anchor = SocialInteractUI::kMiddleCenter;
      menu->item = item;
      param = menu;
      return false;
    }
    case WinID::InstanceRelive: {
      const auto relive = New<InstanceReliveParam>();
      relive->instanceid = kBarrow;
      param = relive;
      return false;
    }
    case WinID::GuildWarRelive: {
      const auto relive = New<UIGuildCombatRelive::ReliveParam>();
      relive->time = 10;
      relive->cost = 20;
      param = relive;
      return false;
    }
    case WinID::VoiceOver: {
      const auto narration = New<VoiceOverWinParam>();
      narration->datas = {kNarrationFirst, kNarrationSecond};
      param = narration;
      return false;
    }
    case WinID::CloudResult: {
      DupCloudResultProto& result = GuildActivity::Inst().CloudResultData;
      result.set_union_score(2150);
      result.set_char_score(2150);
      result.set_union_bossnum(1);
      result.set_leftsec(3725);
      UICloudResult::Id = kCloudTrain;
      return false;
    }
    case WinID::Firework: {
      const auto firework = New<FireworkItem>();
      firework->senderName = "Lina Holt";
      firework->firewokeEffectId = kFireworkEffect;
      firework->content = "Happy days to all";
      FireworkMgr::Inst().FireworkInfoLib()->AddItem(firework);
      return false;
    }
    case WinID::BuffList: {
      constexpr uint32_t kPoisoned = 300000003;
      const Ref<Player> bearer = ActorMgr::Inst().GetPlayerMain();
      bearer->BUFFBagDict.Set(
          kPoisoned, New<BuffInstData>(BuffInstData{.BuffStateBagId = kPoisoned, .Duration = 60'000, .Num = 3}));
      const auto list = New<BuffListParam>();
      list->actorId = bearer->GetActorId();
      param = list;
      return false;
    }
    case WinID::OneMap: {
      // The map is a view inside the world map's window, which makes the places it fills.
      UIMgr::Inst().Open(WinID::MapUI);
      RunFrames(2);
      const auto map = New<OneMapParam>();
      map->parentObj = Scene::FindNode("MapHost");
      map->topLeftObj = Scene::FindNode("MapTopLeft");
      map->bottomRightObj = Scene::FindNode("MapBottomRight");
      map->sceneId = SceneMgr::Inst().m_sceneID;
      map->winID = WinID::MapUI;
      map->useConfigScale = true;
      param = map;
      return false;
    }
    case WinID::TodayLimit: {
      // Opened by its id it stays hidden: the offers show it as a page of theirs, and ask for its offer.
      UIMgr::Inst().Open(id);
      if (!RunUntil([] { return static_cast<bool>(UIMgr::Inst().GetWin<UITodayLimit>(WinID::TodayLimit)); }))
        return true;
      const Ref<UITodayLimit> offer = UIMgr::Inst().GetWin<UITodayLimit>(WinID::TodayLimit);
      offer->SetActive(true);
      offer->InitView();
      return true;
    }
    case WinID::Bag: {
      const auto page = New<WinBagParam>();
      page->m_Type = WinBagParam::ModuleType::PlayerAttrsInfo;
      param = page;
      return false;
    }
    case WinID::Poster:
      UIPoster::CurrentId = kLanternPoster;
      return false;
    case WinID::InstanceDrop: {
      // The drop window asks for the spoils of a run that is over.
      SandboxInstances::Run run;
      run.instanceId = kBarrow;
      run.ended = true;
      run.won = true;
      ProtoBuf::ItemProtoInfo picked;
      picked.set_item_id(kHerb);
      picked.set_item_num(2);
      run.picked.Add(picked);
      SandboxInstances::Of(BenchClient::Get().server).run = run;
      Duplicate_ResultRsp result;
      result.set_result(0);
      result.set_duplicate_id(kBarrow);
      InstanceMgr::Inst().InstanceResultRetn(result);
      return false;
    }
    case WinID::MaterialSource: {
      const auto source = New<MaterialSourceParam>();
      source->Item = BagMgr::Inst().NewBagItemFromId(kHerb, 1, ItemBindType::OutBind);
      param = source;
      return false;
    }
    case WinID::ItemSelect: {
      const auto choice = New<ItemSelectParam>();
      choice->list = {BagMgr::Inst().NewBagItemFromId(kOre, 0, ItemBindType::OutBind),
                      BagMgr::Inst().NewBagItemFromId(kCrystal, 4, ItemBindType::OutBind)};
      choice->isCloseUI = true;
      param = choice;
      return false;
    }
    case WinID::ItemTips:
      param = TipOf(MakeBagItem<BagCommonItem>(kHerb, 1, 91), DefaultOperations());
      return false;
    case WinID::EquiptTips:
      param = TipOf(SampleBlade(92), DefaultOperations());
      return false;
    case WinID::VoucherTips:
      param = TipOf(MakeBagItem<BagCommonItem>(kSilk, 1, 93), New<ItemOpParam>());
      return false;
    case WinID::EmblemTips:
      param = TipOf(kEmberWardLevel2, Any());
      return false;
    case WinID::BtnTips: {
      const auto menu = New<BtnTipsParam>();
      menu->opList = {"Whisper", "Invite", "Follow"};
      param = TipOf(Any(), menu);
      return false;
    }
    case WinID::CommonTips: {
      const auto notice = New<CommonTipsParam>();
      notice->content = "The arena is open";
      param = notice;
      return false;
    }
    default:
      return false;
  }
}

}  // namespace

void OpenWithWhatItShows(WinID id) {
  Ptr<IWinParam> param;
  if (!PrepareToOpen(id, param)) UIMgr::Inst().Open(id, param);
}

}  // namespace kelm
