// The festivals: one icon each in the main screen's entry grid, the state of the festival whose window is open, the
// red points of its tabs, and what the festival pages share: the one claim and discount requests, the button
// states, the reward slots, the discount texts, the recharge rate and the bag's counts of exchange ingredients.
#pragma once

#include <cstdint>
#include <string>

#include "base/Delegate.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "core/ISingleton.h"
#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace kelm {

class BaseItemUi;
class Button;
struct FestivalTemplateConfig;
class Node;
class sp2dUILabel;

// On a festival's icon: which festival it stands for, and whether that runs or is only announced.
class FestivalIconData : public Component {
 public:
  int id = 0;
  bool IsOpen = false;
};

class FestivalMgr : public ISingleton<FestivalMgr> {
 public:
  using FestivalIconData = kelm::FestivalIconData;
  using AddFestivalItem = Delegate<Ref<Node>()>;
  using DeleteFestivalItem = Delegate<void(const Ref<Node>&)>;
  using OnInitFestivalInfo = Delegate<void(const ProtoBuf::FestivalInfoRsp&)>;

  // --- The server.
  void MainInitialized();
  void OnFestivalListRsp(const ProtoBuf::FestivalListRsp& reply);
  void OnFestivalInfoRsp(const ProtoBuf::FestivalInfoRsp& reply);
  void OnFestivalRewardRsp(const ProtoBuf::FestivalRewardRsp& reply);
  void OnFestivalDiscountRsp(const ProtoBuf::FestivalDiscountRsp& reply);
  void OnFestivalNotify(const ProtoBuf::FestivalNotify& notice);
  void OnFestivalBroadcast(const ProtoBuf::FestivalBroadcast& broadcast);
  void OnFestivalSnatchUpdate(const ProtoBuf::FestivalSnatchUpdate& update);
  void OnFestivalInfoReq(int id);
  void GetFestivalReward();
  void OnFestivalDiscountReq();
  void OnInitFestivalInfoRsp(const ProtoBuf::FestivalInfoRsp& reply);
  void NotifyRedPoint(const ProtoBuf::FestivalNotify& notice);
  void Reset();

  // --- Icons.
  void AddFestivalIcon(int id, bool isOpen);
  void CheckFestivalIcon(int id);
  void OpenFestivalEvent(const Ref<Button>& button);
  // Opens the festival's page at that tab; false if the festival does not run.
  bool JumpFestival(int festivalId, int itemId);

  // --- For the window and its pages.
  List<Row<FestivalTemplateConfig>> GetFestivalTabs(int id) const;
  bool GetRedPointState(int id) const;
  void SetRedPointFalse(int id);
  bool GetEffectState(int id) const;
  void SortExchange();
  void BtnCanGet(const Ref<Button>& button, const Ref<sp2dUILabel>& label, bool changeText);
  void BtnCannotGet(const Ref<Button>& button, const Ref<sp2dUILabel>& label, bool changeText);
  void BtnIsGot(const Ref<Button>& button, const Ref<sp2dUILabel>& label, bool changeText);
  void BuildItems(int boxId, const List<Ref<BaseItemUi>>& slots);
  void buildcoinitem(const Ref<BaseItemUi>& slot, int num, const std::string& icon);
  void BuildBaseItemByItemId(int itemId, int itemNum, const Ref<BaseItemUi>& slot);
  std::string GetPriceOff(int price, int off, int& priceOff) const;
  uint32_t GetRechargeRate() const;
  void GetBagItemsCount();

  AddFestivalItem AddFestivalAction;
  DeleteFestivalItem DeleteFestivalAction;
  static constexpr char FestivalItemColor1[] = "[FFFBD6]{0}[-]";
  static constexpr char FestivalItemColor2[] = "[A0DDFA]{0}[-]";
  static constexpr char FestivalMissionColor1[] = "[C8EAF2]{0}[-]";
  static constexpr char FestivalMissionColor2[] = "[6FBADE]{0}[-]";
  List<int> EffectState;
  Dict<int, List<int>> RedPointDict;
  // While set, state answers are taken silently; while empty, one opens the window.
  OnInitFestivalInfo OnInitInfoEvent;
  uint32_t RechargeRate = 0;
  uint32_t RechargePresentDiamond = 0;
  uint64_t RechargeOpenTime = 0;
  Dict<int, Ref<Node>> FestivalDict;
  int CurJumpItemId = 0;
  Ptr<ProtoBuf::FestivalInfoRsp> CurFestivalInfo;
  uint32_t FestivalItemId = 0;
  uint32_t FestivalOperateId = 0;
  uint32_t FestivalGoodsId = 0;
  Delegate<void()> RefreshRushBuy;
  Delegate<void()> RefreshAction;
  Dict<int, int> ItemCountDict;

 private:
  void SetGlow(int festivalId, bool on);
  void ButtonState(const Ref<Button>& button, const Ref<sp2dUILabel>& label, bool enabled, int textId, bool changeText);
};

}  // namespace kelm
