// The one holder of the welfare and event pages: which pages the tables know and the server runs, their order, time
// windows and red points, the last answer to each page's request, and the slots through which the page on screen
// hears of new data. The requests and their answers are in WelfareRequests.cpp, the legend sale, the prices and the
// pushed table changes in WelfareLegend.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "base/Color.h"
#include "base/Delegate.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "core/ISingleton.h"
#include "features/activities/UINewNotifyEvent.h"
#include "protocol/Forward.h"
#include "ui/framework/WinID.h"

namespace kelm {

class BaseItemUi;
struct OperateJiangliConfig;
struct RechargeRechargeConfig;
class Node;
class sp2dUILabel;
class TimeUnit;
class UIFirstRechargeNotification;
class UITodayLimitNotification;

class WelfareData : public ISingleton<WelfareData> {
 public:
  // The pages that JumpOpenWelfare opens.
  enum class WelfareType { NONE = 0, SEVENDAYSIGNIN = 1, EVERYDAYSIGNIN = 2, CUMCOST = 3 };
  // The pages that JumpOperate opens.
  enum class OperateType { NONE = 0, TURNTABLE = 1, MONTHCARD = 2, CUMRECHARGE = 3 };
  // A page's time window in server seconds since 1970; 0 is no bound.
  struct OperateTime {
    uint64_t open_time = 0;
    uint64_t end_time = 0;
  };

  static WelfareData& Instance();

  // --- Ways in.
  void OpenWelfare();
  void JumpOpenWelfare(WelfareType page);
  void OpenOperate();
  void JumpOperate(OperateType page);
  void OpenPurchase();
  void OpenFirstRechargeUI();
  // The main screen's today-limit button; nothing opens that window but its own reply.
  void OpenTodayLimitUI();
  // The first-recharge offer that the server asked for, unless a plot, the newbie guide, death or an instance is in
  // the way.
  void NotityOpenFR();

  // --- Page lists and time windows.
  const List<int>& GetWelfareItemData() const { return Welfareli; }
  // Counts the welfare window's choices of a page, so that a page knows when it is chosen anew.
  uint32_t PageChoice() const { return m_pageChoice; }
  void PageChosen() { ++m_pageChoice; }
  const List<int>& GetOperateItemData() const { return Operateli; }
  void FindWelfareIndex(int& day7Index, int& dayIndex, int& cumCostIndex) const;
  int SortWelfare(int a, int b) const;
  int SortOperate(int a, int b) const;
  bool operateInTime(int id) const;
  bool OperateIconShow() const;
  std::string GetOperateTimeDes(int id) const;
  std::string GetDateTimeStr(int64_t seconds) const;
  std::string ParseTime(const std::string& text) const;
  // A period's two ends, each written year/month/day/hour, as the player reads them: "15 May 2024, 13:00 to 1 January
  // 2031, 00:00". An end that is not such a text is shown as written.
  static std::string PeriodText(std::string_view start, std::string_view end);
  static constexpr std::string_view kPeriodJoin = " to ";  // between a period's two ends

  // --- Red points.
  void ReFreshNotify(NotifyType type);
  bool WelfareNotify() const;
  bool OperateNotify() const;
  void ResetPoint();

  // --- Online gift.
  uint32_t OnlineGiftInitTime() const { return m_onlineGiftInitTime; }
  uint32_t OnlineGiftLeftTime() const { return VOnlineGiftLeftTime; }
  void SetOnlineGiftLeftTime(uint32_t seconds);
  void CheckMainUIOnlineGift();
  Ptr<ProtoBuf::WelfareItemInfo> FindCurrentOnlineGift();

  // --- Page data.
  List<ProtoBuf::WelfareItemInfo>* GetCumulativeData();
  List<ProtoBuf::WelfareItemInfo>* GetLevelGiftData();
  List<ProtoBuf::WelfareItemInfo>* GetOnlineGiftData();
  List<ProtoBuf::WelfareItemInfo>* GetEverySignInData();
  // Whether a page of gifts that the window shows has one earned and not yet taken, by its last answer.
  bool HasGiftToClaim(int pageId) const;
  // Sets the page's point to whether it holds a gift to take, and tells the entries when that changes.
  void ShowGiftPoint(int pageId);
  static bool SortWelfareItemInfo(const ProtoBuf::WelfareItemInfo& a, const ProtoBuf::WelfareItemInfo& b);
  List<Row<OperateJiangliConfig>> GetSevenSignInData() const;
  List<Row<OperateJiangliConfig>> GetCumulativeSignInData() const;
  List<Row<OperateJiangliConfig>> GetCommonOperateData(int id) const;
  Row<OperateJiangliConfig> GetEverySignInLastData() const;
  void BuildBaseItem(int boxId, const Ref<BaseItemUi>& slot) const;

  // --- Requests.
  void GetOperateActIdsReq();
  void LevelGiftInfoReq();
  void CumulativeInfoReq();
  void OnlineGiftInfoReq();
  void SevenDaySignInInfoReq();
  void EveryDaySignInInfoReq();
  void GrowthFundInfoReq();
  void LotteryListReq();
  void LotteryInfoReq();
  void LotteryDoReq();
  void LotteryBindDiamondReq();
  void WorldMasterReq();
  void KeyGiftReq(const std::string& key);
  void ExpBackInfoReq();
  void ExpBackGetReq(uint32_t costType);
  void EveryDayVowReq();
  void EveryDayVowRewardReq();
  void OrderActivityIdReq();
  void OrderActivityItemReq(int id);
  void RecvActivityItemReq(int id);
  void GetOperateWelfareGiftReq(uint32_t id, int conditionId);
  void TurntableInfoReq();
  void OperateTurntableReq(bool isFive);
  void RepeatedCostInfoReq();
  void SpecialExchangeInfoReq(int id);
  void SpecialExchangeRewardReq(int id, uint32_t indexId);
  void RechargeSingleInfoReq();
  void RechargeCumInfoReq();
  void RechargeContiInfoReq();
  void SuperValueReq();
  void EveryDayRechargeReq();
  void LimitGiftReq();
  void RechargeRankReq();
  void CumulativeSignReq();
  void FirstRechargeReq(bool isNotify);
  void TodayLimitReq();
  void PurchaseReq(int type);
  void GetMonthReward();
  void RequestLegendInfo(bool loginRequest);

  // --- Answers.
  void GetOperateActIdsRsp(const ProtoBuf::PlayerGetOperateActIdsRep& reply);
  void OperateRankIndexRsp(const ProtoBuf::NoticPlayerRankingListIndexRsp& reply);
  void OperateTimeListRsp(const ProtoBuf::PushOperateActTimeLists& push);
  void OnNotifyOperateFinish(const ProtoBuf::NotifyPlayerOperateActFinish& push);
  void LevelGiftInfoRsp(const ProtoBuf::PlayerGetLevelGiftInfoRep& reply);
  void CumulativeInfoRsp(const ProtoBuf::PlayerGetAccumulationCostInfoRep& reply);
  void OnlineGiftInfoRsp(const ProtoBuf::PlayerGetOnlineGiftInfoRep& reply);
  void SevenDaySignInInfoRsp(const ProtoBuf::PlayerGetSevenDaySignInfoRep& reply);
  void EveryDaySignInInfoRsp(const ProtoBuf::PlayerGetEveryDaySignInfoRep& reply);
  void GrowthFundInfoRsp(const ProtoBuf::PlayerGetGrowthFundRep& reply);
  void LotteryListRsp(const ProtoBuf::PlayerPointTurnChouJiangListRep& reply);
  void LotteryInfoRsp(const ProtoBuf::PlayerGetPointTurnInfoRep& reply);
  void LotteryResultRsp(const ProtoBuf::PlayerPointTurnChouJiangRep& reply);
  void LotteryBindDiamondRsp(const ProtoBuf::PlayerPointTurnGetBindDiamondRep& reply);
  void WorldMasterRsp(const ProtoBuf::PlayerGetWorldMasterInfoRep& reply);
  void KeyGiftRsp(const ProtoBuf::CdKeyRsp& reply);
  void ExpBackInfoRsp(const ProtoBuf::PlayerGetExpBackInfoRsp& reply);
  void ExpBackGetRsp(const ProtoBuf::PlayerGetExpBackRsp& reply);
  void EveryDayVowNotify(const ProtoBuf::WishData& wish);
  void OrderActivityIdRsp(const ProtoBuf::PlayerActOrderInfoRsp& reply);
  void OrderActivityItemRsp(const ProtoBuf::PlayerActOrderRsp& reply);
  void RecvOrderActivityItemRsp(const ProtoBuf::PlayerFetchActOrderRsp& reply);
  void GetOperateWelfareGiftRsp(const ProtoBuf::PlayerGetOperateWelfareGiftRep& reply);
  void TurntableInfoRsp(const ProtoBuf::OperateGetLucklyTurnInfoRep& reply);
  void OnOperateTurntableRsp(const ProtoBuf::OperateWelfareZhuanPanChouJiangRep& reply);
  void RepeatedCostInfoRsp(const ProtoBuf::PlayerGetRepeatCostInfoRep& reply);
  void OnSpecialExchangeInfoRsp(const ProtoBuf::PlayerGetSpecialExchangeInfoRep& reply);
  void OnSpecialExchangeRewardRsp(const ProtoBuf::PlayerOperateExchangeRewardRep& reply);
  void RechargeSingleInfoRsp(const ProtoBuf::PlayerGetSinglePenRechargeRep& reply);
  void RechargeCumInfoRsp(const ProtoBuf::PlayerGetAccumulationRechargeRep& reply);
  void RechargeContiInfoRsp(const ProtoBuf::PlayerGetContinueRechargeRep& reply);
  void SuperValueRsp(const ProtoBuf::PlayerGetSuperValueGiftInfoRep& reply);
  void EveryDayRechargeRsp(const ProtoBuf::PlayerGetEveryDayRechargeInfoRep& reply);
  void LimitGiftRsp(const ProtoBuf::PlayerGetLimitRechargeGiftInfoRep& reply);
  void OnRechargeRankRsp(const ProtoBuf::PlayerGetRankRechargeRsp& reply);
  void CumulativeSignRsp(const ProtoBuf::PlayerGetAccumulationSignRep& reply);
  void FirstRechargeRsp(const ProtoBuf::PlayerGetFirstRechargeGiftInfoRep& reply);
  void TodayLimitRsp(const ProtoBuf::PlayerGetTodayLimitGiftInfoRep& reply);
  void OnPurchaseRsp(const ProtoBuf::YueKaRsp& reply);
  void OnTakeMonthRsp(const ProtoBuf::YueKaRsp& reply);
  void NotifyMonthInfo(const ProtoBuf::YueKaRsp& reply);
  void OnLegendInfo(const ProtoBuf::PlayerTopEquipSellInfoRsp& reply);
  void NotifyUpdateConfig(const ProtoBuf::OperateUpdateNotify& push);
  void OnBoxSonCfgNotifyUpdate(const ProtoBuf::BoxCfgUpdateNotify& push);

  // --- The legend sale.
  void LevUpCheckLegend();
  void ShowLegendIcon(uint64_t leftTime, bool showLegendIconEfx);
  void LegendTimeEvent();
  void ShowLegendView();
  void RemoveLegendOperate();
  std::string GetLegendTipKey() const;
  int GetLegendTip() const;
  void SaveLegendTip();
  void RemoveLegendTip();
  // The day of the year on which the sale's window last opened by itself, or -1.
  int GetLegendShownDay() const;

  // --- The month card and prices.
  Row<RechargeRechargeConfig> MonthConfig() const;
  List<int> PurchaseItemIds() const;
  std::string GetPurchasePrice(int id) const;
  std::string ConvertPrice(int price) const;
  // Nothing until the server has told of a month card.
  Ptr<ProtoBuf::YueKaRsp> YueKaData;

  // The page ids, defaults first; the tables' rows replace them.
  int TurntableId = 690101001;
  int RepeatedCostId = 690101002;
  int PowerRankId = 690101003;
  int LevelRankId = 690101004;
  int CumulativeId = 690102001;
  int LevelGiftId = 690102002;
  int OnlineGiftId = 690102003;
  int SevenDaySignInId = 690102004;
  int EveryDaySignInId = 690102005;
  int SpecialDropId = 690101005;
  int SpecialExchangeId = 690101006;
  int GrowthFundId = 690101007;
  int RechargeSingleId = 690101007;
  int RechargeCumId = 690101008;
  int RechargeContiId = 690101009;
  int PurchaseMonthId = 690101010;
  int EveryDayRechargeId = 690101011;
  int SuperValueId = 690101012;
  int LimitGiftId = 690101013;
  int FirstRechargeId = 690101014;
  int TodayLimitId = 690101015;
  int WorldMasterId = 690101016;
  int LotteryId = 690101017;
  int KeyGiftId = 690101018;
  int ExpBackId = 690101019;
  int LegendEquipId = 690101020;
  int RechargeRankId = 690101021;
  int CumulativeSignId = 690102022;
  int OrderActivityId = 690103023;
  int EveryDayVowId = 690104024;

  // By page id: whether the page has something to take. They order the tabs too.
  Dict<int, bool> OperatePointDict;
  Dict<int, bool> WelfarePointDict;
  List<int> Welfareli;
  List<int> Operateli;
  Dict<int, OperateTime> operateTimeDict;

  // The last answers of the pages' requests.
  Ptr<ProtoBuf::PlayerGetAccumulationCostInfoRep> CumulativeData;
  Ptr<ProtoBuf::PlayerGetLevelGiftInfoRep> LevelGiftData;
  Ptr<ProtoBuf::PlayerGetOnlineGiftInfoRep> OnlineGiftData;
  Ptr<ProtoBuf::PlayerGetSevenDaySignInfoRep> SevenDaySignInData;
  Ptr<ProtoBuf::PlayerGetEveryDaySignInfoRep> EveryDaySignInData;
  Ptr<ProtoBuf::WelfareItemInfo> EveryDayLastData;
  Ptr<ProtoBuf::PlayerGetGrowthFundRep> GrowthFundData;
  Ptr<ProtoBuf::MultActOrderProto> OrderActivityData;
  Ptr<ProtoBuf::PlayerPointTurnChouJiangListRep> LotteryListData;
  Ptr<ProtoBuf::PlayerGetPointTurnInfoRep> LotteryInfoData;
  Ptr<ProtoBuf::PlayerPointTurnChouJiangRep> LotteryResultData;
  Ptr<ProtoBuf::PlayerGetWorldMasterInfoRep> WorldMasterData;
  List<ProtoBuf::WelfareItemInfo> WorldMasterLi;
  Ptr<ProtoBuf::PlayerGetExpBackInfoRsp> ExpBackInfoData;
  Ptr<ProtoBuf::WishData> EveryDayVowData;
  Ptr<ProtoBuf::OperateWelfareZhuanPanChouJiangRep> TurntableData;
  Ptr<ProtoBuf::LucklyTurnTableActInfo> TurntableInfoData;
  List<uint32_t> TurntableQueue;
  Ptr<ProtoBuf::PlayerGetRepeatCostInfoRep> RepeatedCostData;
  Ptr<ProtoBuf::NoticPlayerRankingListIndexRsp> OperateRankIndexData;
  Ptr<ProtoBuf::OperateExchangeRewardInfo> SpecialExchangeInfoData;
  Ptr<ProtoBuf::PlayerGetSinglePenRechargeRep> RechargeSingleData;
  Ptr<ProtoBuf::PlayerGetAccumulationRechargeRep> RechargeCumData;
  Ptr<ProtoBuf::PlayerGetContinueRechargeRep> RechargeContiData;
  Ptr<ProtoBuf::PlayerGetSuperValueGiftInfoRep> SuperValueData;
  Ptr<ProtoBuf::PlayerGetEveryDayRechargeInfoRep> EveryDayRechargeData;
  Ptr<ProtoBuf::PlayerGetLimitRechargeGiftInfoRep> LimitGiftData;
  Ptr<ProtoBuf::PlayerGetRankRechargeRsp> RechargeRankData;
  // Whether the stored ranking still starts with the player's own entry, which the rank page takes off when it shows
  // the list: a reply of the own entry alone replaces that entry while it is there, and is put in front otherwise.
  bool RechargeRankHoldsOwnEntry = false;
  Ptr<ProtoBuf::PlayerGetAccumulationSignRep> CumulativeSignData;
  Ptr<ProtoBuf::PlayerGetFirstRechargeGiftInfoRep> FirstRechargeData;
  int FRIndex = -1;
  Ptr<ProtoBuf::PlayerGetTodayLimitGiftInfoRep> TodayLimitData;
  int TLIndex = -1;
  Ptr<ProtoBuf::WelfareItemInfo> CurLegendItemInfo;
  // The page of the last claim asked for, which its answer does not name.
  int claimedPage = 0;

  int CurrentSevenSignInIndex = 2;
  int CurrentEverySignInIndex = 2;
  int WelfareReqType = 1;
  bool FirstRechargeNotify = false;
  bool TodayLimitNotify = false;
  bool isFRNotify = true;
  Ptr<UINewNotifyEvent> mNotifyEvent = New<UINewNotifyEvent>();
  Ref<UIFirstRechargeNotification> FirstRechargeNotification;
  Ref<UITodayLimitNotification> TodayLimitNotification;

  // The legend sale's icon on the main screen and its count-down.
  bool LegendInfoLoginRequest = false;
  Ref<TimeUnit> LegendTimeUnit;
  // Looks whether the player is free for the day's announcement of the sale, which waits for her.
  Ref<TimeUnit> LegendAnnounceUnit;
  int LegendFreeChecks = 0;  // looks in a row that found her free
  Ref<Node> LegendIcon;
  Ref<sp2dUILabel> LegendTimeLabel;
  uint32_t LegendLeftTime = 0;
  uint32_t LegendInitTime = 0;

  // Label colours of the pages' buttons: pressable, and not.
  static inline const Color GreenColor{1, 0.972549f, 0.88235295f, 1};
  static inline const Color GreenEffectColor{0.03529412f, 0.03529412f, 0.03529412f, 0.5f};
  static inline const Color GrayColor{0.5f, 0.5f, 0.5f, 1};
  static inline const Color GrayEffectColor{1, 1, 1, 1};
  static inline const Color OrangeColor{1, 0.972549f, 0.88235295f, 1};
  // Which page last asked for the month card: 1 the purchase window, 2 the month-card page.
  static inline int mCurrentPurchaseType = 0;
  // The package that the purchase window offers first, or -1.
  static inline int AutoRechargeId = -1;

  // The slots of the pages and windows on screen; an empty one only lets the answer be stored.
  Delegate<void(int)> OpenWelfareAction;
  Delegate<void()> OpenMainUIOnlineGift;
  Delegate<void()> CloseMainUIOnlineGift;
  Delegate<void()> FreshLotteryInfo;
  Delegate<void()> LotteryPlay;
  Delegate<void()> ExpBackRefresh;
  Delegate<void()> TurntablePlayInit;
  Delegate<void()> TurntablePlay;
  Delegate<void()> FreshTurntable;
  Delegate<void()> OpenPRepeatedCost;
  Delegate<void()> OpenPSpecialExchange;
  Delegate<void()> OpenRechargeSingle;
  Delegate<void()> OpenRechargeCum;
  Delegate<void()> OpenRechargeConti;
  Delegate<void()> OpenSuperValue;
  Delegate<void()> OpenEveryDayRecharge;
  Delegate<void()> OpenLimitGift;
  Delegate<void()> OpenTurntable;
  Delegate<void()> OpenRechargeRank;
  Delegate<void()> OpenCumulativeSign;
  Delegate<void(int)> PurchaseReFresh;
  Delegate<void()> OpenFirstRecharge;
  Delegate<void()> FirstRechargeEnd;
  Delegate<void()> OpenTodayLimit;
  Delegate<void()> RefreshLegendView;

 private:
  friend class ISingleton<WelfareData>;
  WelfareData();
  void OpenWelfareUI(int id);
  // Turns the jump asked for into a tab and opens the window that the last open request was for.
  void OpenOperateWindow();
  void OpenWelfareWindow();
  void OpenLegendView();
  // The day's announcement of the sale: once the player has stood free for a moment, with the icon glowing meanwhile.
  void AnnounceLegend();
  void AnnounceLegendIfFree();

  uint32_t m_onlineGiftInitTime = 0;
  uint32_t VOnlineGiftLeftTime = 0;
  uint32_t m_pageChoice = 0;
};

}  // namespace kelm
