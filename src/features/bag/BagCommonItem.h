// An item of the item table: whatever is not equipment nor a currency. Nearly all it says comes from its row.
#pragma once

#include <optional>

#include "base/List.h"
#include "config/Row.h"
#include "features/bag/BagItem.h"
#include "protocol/Forward.h"

namespace kelm {

struct ItemItemConfig;
struct ComposeComposeConfig;
struct EmblemEmblemConfig;

class BagCommonItem : public BagItem {
 public:
  int level() const override;
  int sellprice() const override;
  std::string icon() const override;
  std::string desc() const override;
  std::string name() const override;
  int type() const override;
  int OverLap() const override;
  int Quality() const override;
  // Tradable: the row allows it and the stack is not bound.
  bool isMarket() const override;
  bool isCanSell() const override;
  // 1 for an item that cannot be traded, else the row's rule.
  int isGift() const override;
  int giveCostType() const override;
  int giveCostNum() const override;

  void InitNetData(const ProtoBuf::ItemProtoInfo& info) override;
  // Forgets what was read for the previous id.
  void InitDataByConfig() override;
  // Copies the stack and the star soul, area, fund and potion values of another item of the item table.
  void Init(const BagItem& item) override;
  Ptr<BagItem> Clone() const override;
  void CopyFrom(const BagItem& item) override;

  // The row of the id; a missing row throws.
  Row<ItemItemConfig> itemConfig() const;
  int useLevel() const;
  // The remaining part of the cooldown, from 1 down to 0; 0 while it is not cooling down.
  float CDProgress() const;
  // The first recipe that takes this item, or nothing.
  Row<ComposeComposeConfig> composeConfig() const;
  // What this item composes into, or 0.
  int NextLevelItemId() const;

  // Uses left on a star soul.
  int leftTimes() const;
  // The fund that fills a fund note; the last value read while the row's value cannot be read.
  int MaxFund();
  int Fund() const { return fund; }
  void SetFund(int value);
  bool actived() const { return Actived; }
  void SetActived(bool value);

  Row<EmblemEmblemConfig> emblemConfig() const;
  // The first level of this emblem's line.
  Row<EmblemEmblemConfig> baseConfig() const;
  const List<ProtoBuf::Attr>& EmblemBaseAttr();
  const List<ProtoBuf::Attr>& EmblemAddAttr();
  int base_comat();
  int total_comat();

  // The area in which an item of that kind may be used.
  int areaid = 0;
  bool Actived = false;
  int fund = 0;
  int maxFund = 0;
  int remainHPMP_value = 0;
  // Uses already made of a star soul.
  int times = 0;
  // The places marked on a star soul; nothing when the item has no star-soul record. A copy of the server's list.
  std::optional<List<ProtoBuf::ItemMarkPos>> mark_list;

 private:
  std::optional<List<ProtoBuf::Attr>> emblemBaseAttr;
  std::optional<List<ProtoBuf::Attr>> emblemAddAttr;
};

}  // namespace kelm
