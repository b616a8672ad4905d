// The sandbox's sale prices, read over the whole content: what the bag lets the player sell, the shop pays for.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "config/ConfigMgr.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "tests/support/Tables.h"

namespace kelm {
namespace {

constexpr int kNoSale = 1;       // sellControl: the shop does not take it
constexpr int kNotInTheBag = 0;  // an item type that no bag holds: a currency or a reward's counter

class ShopContent : public testing::Test {
 protected:
  ShopContent() { LoadSandboxTables(); }
};

// A sale to the shop that pays nothing only takes the thing away: the batch sale would offer it as cheap, and a single
// sale would ask the player to part with it for nothing. What the shop pays nothing for, it does not take.
TEST_F(ShopContent, WhatTheBagMaySellFetchesSomething) {
  std::vector<std::string> forNothing;
  for (const auto& row : ConfigMgr::Inst().ItemItem.configs()) {
    if (row->itemType != kNotInTheBag && row->sellControl != kNoSale && row->sellPrice <= 0) {
      forNothing.push_back(row->name);
    }
  }
  for (const auto& row : ConfigMgr::Inst().EquipEquip.configs()) {
    if (row->sellControl != kNoSale && row->sellPrice <= 0) forNothing.push_back(row->name);
  }
  EXPECT_THAT(forNothing, testing::IsEmpty());
}

}  // namespace
}  // namespace kelm
