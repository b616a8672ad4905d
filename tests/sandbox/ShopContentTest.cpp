// The sandbox's goods, read over the whole content: what the bag lets the player sell, the shop pays for, and each
// item has a name of its own.
#include <gmock/gmock.h>

#include <map>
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

// A recipe, a shop or a tip names an item by its name alone, so two items of one name leave the player unable to tell
// which one is asked for: "You need 1 more ..." while one of that name is held. A piece made once for each calling is
// one piece to every player, who meets only his own calling's.
TEST_F(ShopContent, NoTwoItemsShareAName) {
  constexpr int kEveryCalling = 0;
  struct Holder {
    int id;
    int calling;
  };
  std::map<std::string, std::vector<Holder>> byName;
  for (const auto& row : ConfigMgr::Inst().ItemItem.configs()) {
    if (row->itemType != kNotInTheBag) byName[row->name].push_back({row->id, kEveryCalling});
  }
  for (const auto& row : ConfigMgr::Inst().EquipEquip.configs()) {
    byName[row->name].push_back({row->id, row->profession});
  }
  std::vector<std::string> shared;
  for (const auto& [name, holders] : byName) {
    for (size_t i = 0; i < holders.size(); ++i) {
      for (size_t j = i + 1; j < holders.size(); ++j) {
        const int a = holders[i].calling;
        const int b = holders[j].calling;
        if (a == kEveryCalling || b == kEveryCalling || a == b) {
          shared.push_back(name + ": " + std::to_string(holders[i].id) + " and " + std::to_string(holders[j].id));
        }
      }
    }
  }
  EXPECT_THAT(shared, testing::IsEmpty());
}

}  // namespace
}  // namespace kelm
