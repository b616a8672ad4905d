// The store's stand-in: pay orders, the confirmation page, and what a payment does to the role. What each role has
// bought is kept across logins, so that a package's first-purchase bonus is paid once. The month card counts its days
// down by the ones whose reward was taken, one a day. GM verb: "pay" confirms the oldest order that waits.
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <map>

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Operate.h"
#include "config/tables/Recharge.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Trade.h"
#include "protocol/Welfare.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/HttpServer.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxStore.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {

// What a role has bought from the store.
struct SandboxPurchases {
  std::map<std::string, uint32_t> bought;  // by product code: how many times
  uint32_t recharged = 0;                  // in hundredths of the currency
  uint32_t monthCardDays = 0;
  int64_t cardTakenDay = -1;  // the day, counted from 1970, whose card reward was last taken
};

namespace {

constexpr int kMonthCard = 2;
constexpr uint32_t kMonthCardDays = 30;
constexpr int kFirstRechargePage = 20;
constexpr double kDeskSeconds = 0.25;
constexpr uint32_t kCardDailyBoundDiamonds = 100;
constexpr int kForbidden = 403;
constexpr int kMethodNotAllowed = 405;
constexpr size_t kKeyBytes = 16;

int64_t Today() { return (Clock::UtcNow().Date() - DateTime::UnixEpoch()).Days(); }

ProtoBuf::YueKaRsp CardOf(const SandboxPurchases& purchases) {
  ProtoBuf::YueKaRsp card;
  card.set_open(true);
  card.set_count(purchases.monthCardDays);
  card.set_btake(purchases.monthCardDays > 0 && purchases.cardTakenDay != Today());
  card.set_ykleftdays(purchases.monthCardDays);
  for (const auto& [product, times] : purchases.bought) card.productId().Add(product);
  for (const auto& row : ConfigMgr::Inst().RechargeRecharge.configs()) {
    if (row->showInPay == 1) card.indexs().Add(static_cast<uint32_t>(row->id));
  }
  return card;
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string NewKey() {
  unsigned char bytes[kKeyBytes];
  if (RAND_bytes(bytes, sizeof bytes) != 1) Fail("no random bytes for an order's key");
  std::string key;
  for (const unsigned char byte : bytes) key += fmt::format("{:02x}", byte);
  return key;
}

bool SameKey(const std::string& given, const std::string& key) {
  return given.size() == key.size() && CRYPTO_memcmp(given.data(), key.data(), key.size()) == 0;
}

// The page is served to the sandbox's own address only: a site whose name has been pointed at this machine would
// otherwise be the page's own origin, and could read the keys.
bool IsOwnAddress(const std::string& host, uint16_t port) {
  return host == fmt::format("127.0.0.1:{}", port) || host == fmt::format("localhost:{}", port);
}

std::string Parameter(const HttpRequest& request, const std::string& name) {
  const auto found = request.parameters.find(name);
  return found == request.parameters.end() ? "" : found->second;
}

// The confirmation page: each waiting order with its price, and two buttons.
HttpReply Page(const std::vector<SandboxStore::Order>& orders) {
  std::string body =
      "<!doctype html><meta charset=utf-8><title>Store</title><body style=\"font-family:sans-serif;margin:2em\">"
      "<h1>Store</h1>";
  if (orders.empty()) body += "<p>No payment waits.</p>";
  for (const auto& order : orders) {
    body += Format(
        "<form method=post action=/store/answer><p>{0}</p><input type=hidden name=order value={1}>"
        "<input type=hidden name=key value={2}>"
        "<button name=pay value=1>Pay</button> <button name=pay value=0>Decline</button></form>",
        Escaped(order.title), order.id, order.key);
  }
  return {.body = body + "</body>", .contentType = "text/html; charset=utf-8"};
}

// Takes the page's answers on the server's own thread, and shows the page what now waits.
void Tend(SandboxServer& server) {
  server.Later(kDeskSeconds, [&server] { Tend(server); });
  SandboxStore::Desk& desk = SandboxStore::SharedDesk();
  std::vector<std::pair<uint32_t, bool>> answers;
  {
    std::lock_guard guard(desk.lock);
    answers.swap(desk.answers);
  }
  SandboxStore& store = server.State<SandboxStore>();
  for (const auto& [id, pay] : answers) {
    if (pay) {
      SandboxStore::Pay(server, id);
    } else {
      SandboxStore::Decline(server, id);
    }
  }
  std::lock_guard guard(desk.lock);
  desk.shown = store.waiting;
}

ANSWER(GamePayOrderReq) {
  const auto product = ConfigMgrEx::GetChannelConfig(request.productId());
  ProtoBuf::GamePayOrderRsp reply;
  const Ptr<SandboxRole>& playing = server.State<Accounts>().playing;
  if (!product || !playing) {
    reply.set_retCode(static_cast<uint32_t>(ERetCode::RET_PAY_REQ_ODER_CONF_ERR));
    return client.Send(reply);
  }
  SandboxStore& store = server.State<SandboxStore>();
  const uint32_t id = store.nextOrder++;
  store.waiting.push_back({.id = id,
                           .roleId = playing->info.playerId(),
                           .product = request.productId(),
                           .title = Format("{0} for {1:F2}", product->name, product->price * 0.01),
                           .key = NewKey()});
  reply.set_retCode(0);
  reply.set_order(Format("sandbox-{0}", id));
  reply.set_productId(request.productId());
  client.Send(reply);
  if (store.confirmAtOnce) SandboxStore::Pay(server, id);
}

// The packages on offer, the month card, and what the role has bought.
ANSWER_TO(CLIENT_TO_LOGIC_PAY_YK, PlayerGetOperateActIdsReq) {
  client.Send(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK,
              CardOf(server.State<Accounts>().Playing().State<SandboxPurchases>()));
}

// Today's reward of the month card: bound diamonds, and a day less on the card.
ANSWER_TO(CLIENT_TO_LOGIC_TAKE_YK, PlayerGetOperateActIdsReq) {
  SandboxPurchases& purchases = server.State<Accounts>().Playing().State<SandboxPurchases>();
  const bool ready = purchases.monthCardDays > 0 && purchases.cardTakenDay != Today();
  if (ready) {
    purchases.cardTakenDay = Today();
    --purchases.monthCardDays;
    SandboxWorld& world = SandboxWorld::Of(server);
    world.SetPlayerAttribute(PlayerAttr::P_DIAMOND_BIND,
                             world.PlayerAttribute(PlayerAttr::P_DIAMOND_BIND) + kCardDailyBoundDiamonds);
  }
  ProtoBuf::YueKaRsp card = CardOf(purchases);
  card.set_lqRet(ready ? 0 : static_cast<uint32_t>(ERetCode::RET_WELFARE_HAVE_GOT));
  client.Send(ServerToClientCmd::LOGIC_TO_CLIENT_TAKE_YK_RSP, card);
}

uint32_t Bad() { return static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR); }

GM_VERB(pay, ": confirms the oldest payment that waits for the store") {
  const auto& waiting = server.State<SandboxStore>().waiting;
  if (waiting.empty()) return Bad();
  SandboxStore::Pay(server, waiting.front().id);
  return 0;
}

}  // namespace

std::vector<SandboxStore::Listener>& SandboxStore::PaidListeners() {
  static std::vector<Listener> listeners;
  return listeners;
}

SandboxStore::Desk& SandboxStore::SharedDesk() {
  static Desk desk;
  return desk;
}

void SandboxStore::Serve(HttpServer& http, SandboxServer& server) {
  server.State<SandboxStore>().confirmAtOnce = false;
  const uint16_t port = http.Port();
  http.Route("/store", [port](const HttpRequest& request) {
    if (!IsOwnAddress(request.host, port)) return HttpReply{"", kForbidden};
    Desk& desk = SharedDesk();
    std::lock_guard guard(desk.lock);
    if (request.path.starts_with("/store/answer")) {
      if (request.method != "POST") return HttpReply{"", kMethodNotAllowed};
      const auto id = ParseUInt(Parameter(request, "order"));
      const std::string pay = Parameter(request, "pay");
      const auto shown = std::ranges::find_if(desk.shown, [&](const Order& order) { return id == order.id; });
      if (shown != desk.shown.end() && SameKey(Parameter(request, "key"), shown->key) && (pay == "1" || pay == "0")) {
        desk.answers.emplace_back(shown->id, pay == "1");
        desk.shown.erase(shown);
      }
    }
    return Page(desk.shown);
  });
  server.Later(kDeskSeconds, [&server] { Tend(server); });
}

namespace {

// What an order brings the role that plays, if it is the role that ordered.
void Credit(SandboxServer& server, const SandboxStore::Order& order) {
  const Ptr<SandboxRole>& playing = server.State<Accounts>().playing;
  const auto product = ConfigMgrEx::GetChannelConfig(order.product);
  const Ptr<SandboxPeer> client = server.Peer();
  // The order is lost with the role that left; a real store would refund it.
  if (!playing || playing->info.playerId() != order.roleId || !product || !client) return;

  SandboxPurchases& purchases = playing->State<SandboxPurchases>();
  const bool first = purchases.bought[order.product]++ == 0;
  const bool firstEver = purchases.recharged == 0;
  purchases.recharged += static_cast<uint32_t>(std::max(product->price, 0));
  SandboxWorld& world = SandboxWorld::Of(server);
  const int bonus = first ? product->fristpresent : product->fixedRebate;
  const uint32_t diamonds = static_cast<uint32_t>(std::max(product->quantity, 0) + std::max(bonus, 0));
  if (product->type == kMonthCard) purchases.monthCardDays += kMonthCardDays;
  world.SetPlayerAttribute(PlayerAttr::P_DIAMOND, world.PlayerAttribute(PlayerAttr::P_DIAMOND) + diamonds);

  ProtoBuf::YueKaRsp card = CardOf(purchases);
  card.set_payedProductId(order.product);
  client->Send(ServerToClientCmd::LOGIC_TO_CLIENT_PAY_YK, card);
  if (firstEver) {
    for (const auto& row : ConfigMgr::Inst().OperateHuodong.configs()) {
      if (row->nameId != kFirstRechargePage) continue;
      ProtoBuf::NotifyPlayerOperateActFinish finished;
      finished.set_act_id(static_cast<uint32_t>(row->huoDongId));
      client->Send(finished);
    }
  }
  for (const SandboxStore::Listener listener : SandboxStore::PaidListeners()) listener(server, *product);
}

}  // namespace

void SandboxStore::Pay(SandboxServer& server, uint32_t orderId) {
  SandboxStore& store = server.State<SandboxStore>();
  const auto found = std::ranges::find(store.waiting, orderId, &Order::id);
  if (found == store.waiting.end()) return;
  const Order order = *found;
  store.waiting.erase(found);
  // For the role that ordered, whoever has asked since.
  const Ptr<SandboxRole> buyer = server.State<Accounts>().AllRoles().Find(
      [&](const Ptr<SandboxRole>& role) { return role->info.playerId() == order.roleId; });
  server.ActFor(buyer, [&] { Credit(server, order); });
}

void SandboxStore::Decline(SandboxServer& server, uint32_t orderId) {
  SandboxStore& store = server.State<SandboxStore>();
  const auto found = std::ranges::find(store.waiting, orderId, &Order::id);
  if (found == store.waiting.end()) return;
  const Order order = *found;
  store.waiting.erase(found);
  const Ptr<SandboxRole>& playing = server.State<Accounts>().playing;
  const Ptr<SandboxPeer> client = server.Peer();
  if (!playing || playing->info.playerId() != order.roleId || !client) return;
  ProtoBuf::GamePayRsp declined;
  declined.set_productId(order.product);
  declined.set_payRet(static_cast<uint32_t>(ERetCode::RET_PAY_INVALID_PAYMENT));
  client->Send(declined);
}

KEEP_ROLE_STATE(SandboxPurchases, &SandboxPurchases::bought, &SandboxPurchases::recharged,
                &SandboxPurchases::monthCardDays, &SandboxPurchases::cardTakenDay)
KEEP_WORLD_STATE(SandboxStore, &SandboxStore::nextOrder)

}  // namespace kelm
