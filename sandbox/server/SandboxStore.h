// The store's stand-in. A desktop has no store, so the sandbox takes a pay order itself: in tests it pays at once;
// as a program it asks the player first, on a small page of its web service (`/store`), and pays what was confirmed
// there. An answer is a form post that carries the order's key, which only the page shows, and only to a page of the
// sandbox's own address: another site open in the player's browser can neither guess it nor read it. A payment adds the
// package's diamonds, the first purchase's bonus once and the later purchases' after it, and the month card's days, and
// tells the client as the real servers do: the month card's answer, the first top-up's notice and the pages' answers.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace kelm {

class HttpServer;
struct RechargeRechargeConfig;
class SandboxServer;

struct SandboxStore {
  struct Order {
    uint32_t id = 0;
    uint64_t roleId = 0;
    std::string product;  // the recharge row's product code
    std::string title;    // what the page shows of it
    std::string key;      // what an answer to it must carry: random, and of this run only
  };

  // Serves the confirmation page, and has the sandbox pay what is confirmed there. From then on orders wait.
  static void Serve(HttpServer& http, SandboxServer& server);
  // Pays an order that waits, for the role that ordered it while that role is in the world.
  static void Pay(SandboxServer& server, uint32_t orderId);
  // Drops an order that waits, and tells the role that ordered it, while it plays, that the store declined it.
  static void Decline(SandboxServer& server, uint32_t orderId);
  // What other features do when a package is paid for: the top-up pages count it and tell the client.
  using Listener = void (*)(SandboxServer& server, const RechargeRechargeConfig& product);
  static std::vector<Listener>& PaidListeners();

  bool confirmAtOnce = true;
  uint32_t nextOrder = 1;
  std::vector<Order> waiting;

  // What the page's threads share with the server's: the orders to show, and the answers given.
  struct Desk {
    std::mutex lock;
    std::vector<Order> shown;
    std::vector<std::pair<uint32_t, bool>> answers;  // order, and whether it was confirmed
  };
  static Desk& SharedDesk();
};

}  // namespace kelm
