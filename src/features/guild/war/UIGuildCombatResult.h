// The end of a guild war: draw, win or defeat, both guilds, every member's kills, streak and resources, the player's
// own row and the rewards. The player's guild is on the blue side.
#pragma once

#include "base/List.h"
#include "protocol/GuildWar.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class GuildBadge;
class ListItemContainer;
class NormalItemContainer;
class sp2dUILabel;

class UIGuildCombatResultInfo : public Component {
 public:
  void Bind(const ProtoBuf::UnionWarSituationSimple& data);

  Ref<GuildBadge> icon;
  Ref<sp2dUILabel> gname;
  Ref<sp2dUILabel> glevel;
  Ref<sp2dUILabel> gfight;
};

class UIGuildCombatResultItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;

  Ref<sp2dUILabel> rank;
  Ref<sp2dUILabel> pname;
  Ref<sp2dUILabel> pkill;
  Ref<sp2dUILabel> pComboKill;
  Ref<sp2dUILabel> pRes;
};

class UIGuildCombatResult : public IWin {
 public:
  enum Outcome { kDraw = 0, kWin = 1, kDefeat = 2 };
  static constexpr int kTopTen = 9;  // the last place of the first ten
  static constexpr int kTopTenItem = 180111001;

  class RetWinParam : public IWinParam {
   public:
    ProtoBuf::DupUnionWarResultProto data;
  };

  void Open(const Ptr<IWinParam>& winParam) override;
  void OnClickClose();

  List<Ref<Node>> result;  // the banners: draw, win, defeat
  Ref<UIGuildCombatResultInfo> left;
  Ref<UIGuildCombatResultInfo> right;
  Ref<ListItemContainer> list;
  Ref<UIGuildCombatResultItem> selfInfo;
  Ref<NormalItemContainer> rewards;
};

}  // namespace kelm
