// The client's copy of every shop built on the mall tables: the pages (rows of the mall-type table) with their offers
// (rows of the mall table), the server's live state of each, the mall's requests and replies, and the ways other
// windows send the player to the offer of an item. Every change is told on UI_Mall_Event with the one retnObj.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/Any.h"
#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class MallInfoItem;
class MallPageDataLibrary;
class MallPageInfoItem;
class WelfareMallLimitLevel;
struct MallMallConfig;
enum class AlertReturnType;

class UIMallMgr : public ISingleton<UIMallMgr>, public IModule {
 public:
  enum class MallRetnType {
    updateActive,
    updateTime,
    updateNotify,
    success,
    welfareMallSuccess,
    refreshByMallType,
    updateSell,
    exchange,
    upExploit,
    giftSuccess
  };

  // The argument of UI_Mall_Event; a listener reads it during the event and keeps nothing of it.
  struct MallRetnObj : Object {
    MallRetnType m_Type = MallRetnType::updateActive;
    // The offer, or a boxed mall id or page id, by kind; a kind that sets none leaves the last one.
    Any obj;
  };

  UIMallMgr();

  bool Init() override;

  // Builds every page and its offers from the two tables.
  void ReadMallTypeConfig();
  // Pages in ascending priority, each with its offers in ascending priority.
  Ptr<MallPageDataLibrary> AllMallPageLib() const;
  // Copies of the pages of the main mall, and of the welfare mall, sharing their offers with AllMallPageLib.
  Ptr<MallPageDataLibrary> MallMallPageLib() const;
  Ptr<MallPageDataLibrary> WelfareMallDataLib() const;
  // Copies of the NPC-mall pages that name the NPC whose shop is open, in page order.
  Ptr<MallPageDataLibrary> NpcMallMallPageLib() const;

  // What a mall event means to a list that shows one page: a purchase of one of its offers (success) or its new data
  // (refreshByMallType), with the page as the mall holds it. Any other kind of event gives nothing; so does an event
  // about another page, or about a page that the mall does not hold, which is logged.
  struct PageNews {
    MallRetnType kind;
    Ptr<MallPageInfoItem> page;
  };
  std::optional<PageNews> NewsOfShownPage(const Any& change, const Ptr<MallPageInfoItem>& shown) const;

  // The page id of that offer's row; 0 when the table has none.
  int GetMallType(int mallId) const;
  Ptr<MallInfoItem> GetMallInfoByID(int mallId) const;
  Ptr<MallInfoItem> GetMallInfoByMallID(int mallId) const;
  // The first main-mall offer of that item, or nothing; its mall id, or 0.
  Ptr<MallInfoItem> GetMallInfoByItemID(int itemId) const;
  int GetMallIDByItemID(int itemId) const;
  // The same, counting only the mount page.
  int GetMallIDByItemIDWithRide(int itemId) const;

  // Opens the mall on that tab, with the offer of itemId chosen when it has one. True even when the mall is locked
  // or the player is in an instance, where it opens nothing.
  bool OpenMall(int pageIndex, int itemId = 0);
  // Opens one of the shops' windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  // Asks whether to go to the main-mall page that sells the item. False, with nothing shown, when none does.
  bool ChangeToMallByItemID(int itemId);
  // The same without asking.
  bool ChangeToMallByItemIDWithoutMsg(int itemId);
  // Goes to the first main-mall offer of an item with that function, asking first with needTip.
  void ChangeToMallByFuncType(int functionType, bool needTip);
  // Buys one offer without the purchase panel, after a confirmation.
  void ImmediatelyBuyMall(int mallId, int count);
  void OpenGiftByMallID(int mallId, int count);
  // The mall of one of the four merchants, on one of its pages.
  void OpenNpcMall(int npcIndex, int shopIndex);

  void RequsetMallData(int mallType);
  void RequsetMallBuy(uint32_t mallId, uint32_t count);
  void RequsetMallInfo(int mallId);
  void RequestSellItem(int mallId, int itemIdx, int count);
  void RequestExchange(int exchangeId, int count);
  void RequsetMallGift(int mallId, int count, uint64_t friendId, const std::string& message);

  void ReceiveMallData(const Mall_AskDataRsp& reply);
  void ReceiveMallBuy(const Mall_BuyRsp& reply);
  void ReceiveMallUpdateData(const Mall_Chang_Notify& notify);
  void ReceiveMallInfoTime(const Mall_GetTimeRsp& reply);
  void ResponseMallSell(const Mall_SellRsp& reply);
  void MallRefreshByMallType(const C2C_Mall_Fresh& reply);
  void ReceiveExchange(const Mall_ExchangeRsp& reply);
  void ReceiveMallGift(const Mall_HandselRsp& reply);

  // The welfare mall.
  int WelfareMallTypeId() const;
  const List<Ptr<WelfareMallLimitLevel>>& WelfareMallLevelList();
  List<Ptr<MallPageInfoItem>> GetWelfareMallType() const;
  Ptr<MallPageInfoItem> WelfareMallTypePageInfo() const;
  List<Ptr<MallInfoItem>> AllWelfareMallList();
  List<Ptr<MallInfoItem>> GetCurWelfaremallList();
  // Levels to go to the next band, or -1.
  int GetNextLevel();
  void CurLevelWelfareMallDate();
  // True while some offer of the player's band has server data and something left.
  bool IsAllSoldOut();
  void GetWelfareMallDateAtInit();
  void ReadWelfareMallConfig();
  void GetAllWelfaremallLevelGroup();

  static int ComparePageBtnPriority(const Ptr<MallPageInfoItem>& a, const Ptr<MallPageInfoItem>& b);
  static int CompareMallPriority(const Ptr<MallInfoItem>& a, const Ptr<MallInfoItem>& b);

  // The purchase count last chosen, which the gift confirmation reads.
  int clickCount = 0;
  bool isHadCurWelfareMall = false;
  bool isHadWelfareMall = false;
  List<int> welfareMallDatalist;
  List<Row<MallMallConfig>> welfareMallConfig;
  // The mall id of the last buy request.
  uint32_t mall_id = 0;

 private:
  Ptr<MallPageInfoItem> PageOf(int mallId) const;
  Ptr<MallInfoItem> OfferOf(int mallId) const;
  Ptr<MallInfoItem> MainMallOffer(int itemId) const;
  Ptr<MallPageInfoItem> MainMallPageSelling(int itemId) const;
  void Dispatch(MallRetnType type);
  void Dispatch(MallRetnType type, Any payload);
  void AskToGo(const Ptr<MallPageInfoItem>& page, int itemId);

  Ptr<MallPageDataLibrary> allMallPageLib;
  // The pages and offers by id, so that replies and look-ups need no search.
  std::unordered_map<int, Ptr<MallPageInfoItem>> pagesById;
  Dict<int, Ptr<MallInfoItem>> offersById;
  std::optional<List<Ptr<WelfareMallLimitLevel>>> welfareMallLevelList;
  List<Ptr<MallInfoItem>> allWelfareMallList;
  Ptr<MallRetnObj> retnObj;
};

}  // namespace kelm
