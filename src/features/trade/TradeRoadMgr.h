// The trade road, a guild errand: the business kinds the server has open, whether the player carries trade goods and
// how full their fund is, the four requests of the road (open, receive, hand in, buy the missing fund) and their
// replies. The goods themselves are ordinary bag items of one function type; this manager only reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "base/Delegate.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class BagCommonItem;
class BagItem;
enum class AlertReturnType;

class TradeRoadMgr : public ISingleton<TradeRoadMgr>, public IModule {
 public:
  static constexpr int ItemType = 19;  // The function type of trade goods.
  static constexpr int kTaskNpcID = 240189904;

  // Forgets the role's businesses, the exchange asked about and the goods last read, on a logout or a change of role.
  bool Reset() override;

  int GetTaskNpcID() const { return kTaskNpcID; }

  // True while the player carries no trade goods, so that a business may be received.
  bool VerifyGet() const;
  // Whether the first trade goods hold a fund that is not 0 and has reached its maximum.
  bool VerifySubmit() const;
  // Whether the daily package holds an item that a hand-in would take along (sub type 621).
  bool VerifySubmitMsg() const;
  bool VerifyShow() const { return VerifyGet(); }
  // The fund of the first trade goods; 0 without any.
  int GetTradeGold() const;
  // The first trade goods in the bag, or nothing.
  Ptr<BagCommonItem> GetTradeItem() const;
  // Whether the NPC keeps a shop of the trade road (a society's buy page names it).
  bool VerifyNPCIsTrade(int npcId) const;
  // The picture that marks an NPC with no sign of its own on the minimap and the map: a trade road's shop while the
  // player carries trade goods to sell there, otherwise a plain NPC.
  std::string_view NpcMapMark(int npcId) const;
  // The missing fund of the first trade goods counted in one currency: the fund that the constant row names per unit
  // divides it, truncated, and a rate of 0 makes it 0; without the row it stays the fund. Nothing without trade goods.
  std::optional<int64_t> MissingFundIn(int rateConstant) const;
  // The business ids of the last open reply, in the server's order.
  const List<int>& TradeType() const { return tradeType; }

  void RequestAllTips();
  void ReceiveTradeRoadRequest(int typeId);
  // Hands in the first trade goods; nothing without any.
  void SubmitTradeRoadRequest();
  void ExchangeTradeRoadRequest(int num, int businessId, bool gold);
  // The fill buttons of the NPC's strip and of the society overview: closes the NPC's window and asks whether to buy
  // the missing fund at the exchange rate of that constant row. On OK, and with the money at hand, the fund is bought
  // and the goods are handed in at once, without waiting for the exchange's reply; then `after` runs. Without goods
  // only the diamond form says so, and a fund past its target only the gold form.
  void FillFundAndSubmit(bool byGold, int rateConstant, Delegate<void()> after = {});

  void ResponseAllTips(const ProtoBuf::GCOpenRunBusinessRsp& reply);
  void ReceiveTradeRoadResponse(const ProtoBuf::GCReceiveRunBusinessRsp& reply);
  void SubmitTradeRoadResponse(const ProtoBuf::GCSubmitRunBusinessRsp& reply);
  void ExchangeTradeRoadResponse(const ProtoBuf::GCExchangeRunBusinessRsp& reply);

  // The manager's own forms of the dialog's buttons, for scripts; the NPC's strip has its own.
  void SubmitTradeRoadTask();
  void SubmitMsg(AlertReturnType answer);
  void TradeRoadExchangeByGold();
  void TradeRoadExchangeByDiamond();
  void OpenGuildShop();
  void BtnClicked(int index);
  void SetRunBusinessCurrentLayer(int layer) { currentLayer = layer; }

  int CurBusinessID() const { return curBusinessID; }
  bool IsGold() const { return isGold; }

 private:
  friend class ISingleton<TradeRoadMgr>;
  TradeRoadMgr() = default;

  // The trade goods as the bag last announced them; read again only after a bag change.
  struct Goods {
    uint64_t revision = 0;
    int count = 0;
    Ptr<BagItem> first;
  };
  const Goods& Carried() const;
  // The whole missing fund of the first trade goods; nothing without any.
  std::optional<int64_t> MissingFund() const;
  void Exchange(bool gold);
  // Keeps what is asked about and asks; `answered` gets the player's answer.
  void AskToExchange(bool gold, std::optional<int64_t> amount, Delegate<void(AlertReturnType)> answered);
  void FillAnswered(AlertReturnType answer);
  void CloseNpcWindow() const;

  List<int> tradeType;
  int currentLayer = 0;
  mutable std::optional<std::unordered_set<int>> npcShopList;
  int curBusinessID = 0;
  bool isGold = false;
  mutable std::optional<Goods> goods;
  // The exchange that the open confirmation asks about, worked out when its button was pressed.
  struct PendingExchange {
    int64_t amount = 0;
    int business = 0;
    bool gold = false;
    Delegate<void()> after;
  };
  PendingExchange pending;
};

}  // namespace kelm
