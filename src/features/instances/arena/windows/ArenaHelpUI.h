// The arena's reward table: one row per rank bracket, the player's own marked.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class CurrencyItemUI;
class ItemContainer;
class Sprite;
class UITable;
class sp2dUILabel;

class ArenaHelpUI : public Component {
 public:
  void Close();

 private:
  void OnShown() override;

  Ref<ItemContainer> container;
  Ref<sp2dUILabel> myRanking;
};

class ArenaHelpItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  Ref<Node> sel;
  Ref<Node> bg1;
  Ref<sp2dUILabel> rank;
  Ref<UITable> rewards;
  Ref<CurrencyItemUI> diamond;
  Ref<CurrencyItemUI> gold;
  Ref<CurrencyItemUI> point;
};

// One reward of a row: an icon and a number.
class ArenaHelpBaseItemUI : public Component {
 public:
  void BindData(std::string_view sprite, int number);

 private:
  Ref<Sprite> icon;
  Ref<sp2dUILabel> num;
};

}  // namespace kelm
