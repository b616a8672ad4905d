// The trade goods that the playing role carries, as the trade road's and the societies' scripts share them: where
// they lie in the bag, the fund they hold and the fund that fills them.
#pragma once

#include <cstdint>
#include <optional>

namespace kelm {

class SandboxServer;
class SandboxBag;

namespace SandboxTradeRoad {

// The place of the first trade goods in the bag.
std::optional<int> GoodsPlace(const SandboxBag& bag);
// The fund that fills goods of that item id: the first number of its function value.
int64_t MaxFund(uint32_t itemId);
// Sets the fund of the goods at that place, never above their maximum nor below 0, and tells the client.
void SetFund(SandboxServer& server, int place, int64_t fund);

}  // namespace SandboxTradeRoad
}  // namespace kelm
