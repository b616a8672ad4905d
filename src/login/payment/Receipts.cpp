#include "login/payment/Receipts.h"

#include "base/Json.h"
#include "core/GlobalSettings.h"
#include "engine/platform/Preferences.h"
#include "login/LoginRet.h"
#include "net/GameNetWork.h"
#include "protocol/Trade.h"
#include "world/actors/GameData.h"

namespace kelm {
namespace {

std::string StoreKey() { return fmt::format("purchase_{}", GameData::Inst().m_playerProperty->id); }

List<Receipt> AllBut(const std::string& receiptText) {
  return Receipts::Unconfirmed().Where([&](const Receipt& stored) { return stored.receipt != receiptText; });
}

// Saved at once: the player has paid.
void Store(const List<Receipt>& receipts) {
  List<Json> items;
  for (const auto& [id, transaction, receipt, order] : receipts) {
    items.Add(Json::Object({{"id", id}, {"transaction_id", transaction}, {"receipt", receipt}, {"extParam", order}}));
  }
  Preferences::SetString(StoreKey(), Json::Array(items).Text());
  Preferences::Save();
}

}  // namespace

void SendPayment(const std::string& productId, const std::string& proof, const std::string& order) {
  GamePayReq request;
  request.set_chanId(GlobalSettings::platformType);
  request.set_productId(productId);
  request.set_payString(proof);
  request.set_myoder(order);
  GameNetWork::Inst().SendDataToCenterServer(request);
}

std::string LoginProof() { return GlobalSettings::LoginDetailInfo ? GlobalSettings::LoginDetailInfo->jsonStr : ""; }

void Receipt::Send() const { SendPayment(id, receipt + ',' + transaction_id, extParam); }

List<Receipt> Receipts::Unconfirmed() {
  List<Receipt> receipts;
  for (const Json& item : Json::TryParse(Preferences::GetString(StoreKey())).Items()) {
    receipts.Add({item.Find("id").Loosely(), item.Find("transaction_id").Loosely(), item.Find("receipt").Loosely(),
                  item.Find("extParam").Loosely()});
  }
  return receipts;
}

void Receipts::Keep(const Receipt& receipt) {
  List<Receipt> receipts = AllBut(receipt.receipt);
  receipts.Add(receipt);
  Store(receipts);
}

void Receipts::Forget(const std::string& receiptText) { Store(AllBut(receiptText)); }

}  // namespace kelm
