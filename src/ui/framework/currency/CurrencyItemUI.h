// An amount of one currency with its icon, red if the player cannot pay it. In a template it is <currency>.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/currency/CurrencyType.h"

namespace kelm {

class Sprite;
class UITable;
class sp2dUILabel;

class CurrencyItemUI : public Component {
 public:
  // True if the amount was coloured. With `setColor` the colour is the caller's business, and it never is.
  bool BindData(CurrencyType type, uint64_t num, bool setColor = false);
  // Any other integer is widened with its sign.
  template <std::integral Count>
  bool BindData(CurrencyType type, Count num, bool setColor = false) {
    return BindData(type, static_cast<uint64_t>(num), setColor);
  }

  // The coin, in its three parts.
  Ref<Node> goldObj;
  Ref<UITable> goldtable;
  Ref<Node> gold;
  Ref<Node> silver;
  Ref<Node> copper;
  Ref<sp2dUILabel> goldTxt;
  Ref<sp2dUILabel> silverTxt;
  Ref<sp2dUILabel> copperTxt;
  // Both kinds of diamond.
  Ref<Node> diamondObj;
  Ref<UITable> diamondtable;
  Ref<Sprite> diamondIcon;
  Ref<sp2dUILabel> diamondTxt;
  // All else.
  Ref<Node> otherObj;
  Ref<UITable> othertable;
  Ref<Sprite> otherIcon;
  Ref<sp2dUILabel> otherTxt;

  bool unhide = false;            // Zero is shown too.
  bool setColorbyCustom = false;  // As if every call had `setColor`.

 private:
  void OnCreated() override;
  void ShowCoin(uint64_t amount, bool isShort);
};

}  // namespace kelm
