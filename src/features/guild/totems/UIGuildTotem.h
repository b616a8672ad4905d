// The guild totem window (89) and its four pages: the light-up ring, the prayers, the swaps with members and the
// collection rewards. All the data is GuildTotemMgr's; the pages redraw on its signals.
#pragma once

#include <optional>
#include <string>

#include "base/List.h"
#include "config/ConfigMgr.h"
#include "protocol/Guild.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class CurrencyItemUI;
class GuildTotemMgr;
class ListItemContainer;
class NormalItemContainer;
class SToggleButtonGroup;
class Sprite;
class UICircleLayout;
class UIEffect;
class sp2dUILabel;
struct TotemRewardConfig;
struct TotemTotemConfig;

// The values are used as indexes into the toggle group and the pages list, so a new page must be
// added at the same place in each.
enum class UITotemPage { Power = 0, Pray = 1, Exchange = 2, Reward = 3 };

class UITotemParam : public IWinParam {
 public:
  // Used when the opener names no page.
  UITotemPage page = UITotemPage::Power;
};

class UIGuildTotem : public IWin {
 public:
  // Opens the window on that page and asks for the day's totems. The parent plays no part.
  static void Open(const Ref<Node>& parent, UITotemPage page = UITotemPage::Power);
  // Switches the open window to that page.
  static void ShowPage(UITotemPage page);

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void CloseUI();
  void SelectPage(int index);

  Ref<SToggleButtonGroup> group;
  List<Ref<Node>> pages;  // in the order of UITotemPage

  static Ref<UIGuildTotem> inst;
};

// --- The light-up page.

class UITotemPowerItem : public BaseItem {
 public:
  // Indexed by the state worked out in BindData: 0 not yet reachable, 1 next to light, 2 lit.
  static constexpr const char* states[] = {"tuteng_bukdl", "tuteng_daidl", "tuteng_dl"};

  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;

  Ref<Sprite> icon;

 private:
  Ref<UIEffect> activedEfx;
  Ref<UIEffect> unactivedEfx;
};

class UITotemPropItem : public BaseItem {
 public:
  void BindData(const Any& data) override;

  Ref<sp2dUILabel> text;
};

class UITotemPower : public Component {
 public:
  static constexpr int id1 = 180116202;
  static constexpr int id2 = 180116203;
  // Seconds the ring takes to shrink after an upgrade; Update divides by it, so it must not be 0.
  static constexpr float efxTime = 0.8f;
  // Seconds the upgrade effect plays before the page is redrawn, on top of efxTime: 2.8 in all.
  static constexpr float kEffectWait = 2;
  static constexpr int kMsgLevel = 100146;
  // Index among the children of lineRoot, counted from 0, of the line shown only when every point
  // is lit.
  static constexpr int kClosingLine = 11;

  void Refresh();
  // The argument comes from OnPowerChange: true for an upgrade, which is animated, false for a lit
  // point, which is not.
  void OnDataChange(bool isUpgrade);
  void OnClickLight();
  void OnClickUpgrade();
  // Ends the animation state and restores the ring; it runs after the effect and also whenever the
  // page is hidden.
  void Reset();
  static std::string GetLevelStr(int level);

  Ref<sp2dUILabel> totemLevel;
  List<Ref<UITotemPowerItem>> itemList;  // the points of the ring, in ring order
  Ref<ListItemContainer> propList;
  Ref<BaseItemUi> item1;
  Ref<BaseItemUi> item2;
  Ref<Node> lineRoot;
  Ref<Button> btnLight;
  Ref<Button> btnUpgrade;
  Ref<BaseItemUi> costItem;
  Ref<CurrencyItemUI> costMoney;
  Ref<sp2dUILabel> requestLevel;
  Ref<UICircleLayout> pointRoot;
  // The text lines given to propList, rebuilt from the manager's attribute list on each refresh.
  List<std::string> propData;
  float radius = 0;
  // True from the upgrade signal until Reset, which covers both the shrinking and the effect;
  // clicks are ignored meanwhile.
  bool efxing = false;

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void Update() override;
  void AfterEffect();
  void SetLightCostInfo();
  void SetUpgradCostInfo();
  void SetCost(int playerLevelLimit, int item, int count, int money);
  static void SetItem(const Ref<BaseItemUi>& slot, int id);

  float left = 0;  // of the ring's shrinking; below 0 once it has shrunk
};

// --- A totem, and the pray and reward pages.

class UITotemItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  bool IsCanSelected() override { return canSelect; }

  Ref<Sprite> icon;
  Ref<sp2dUILabel> tname;  // may be absent
  Ref<sp2dUILabel> tnum;   // may be absent
  // The server record shown. It is set only when a record is bound, so cells showing plain config
  // rows do not fill it.
  std::optional<ProtoBuf::UnionTotemProto> tdata;
  // Set by each binding and taken away by the swap panel for totems that may not be offered.
  bool canSelect = true;

  static bool isNew;

 private:
  void OnHidden() override;

  Ref<UIEffect> isNewEfx;
  Ref<UIEffect> isSelectEfx;
};

class UITotemPray : public Component {
 public:
  void OnClickNormal();
  void OnClickAdvance();
  void CloseReward();
  // The bag signal passes data that is not needed here; the cost is simply read again.
  void Callback(const Any&);
  void UITotemPray_OnPrayResult();
  void SetAdvanceCostItem();

  Ref<Node> rewardPanel;
  Ref<NormalItemContainer> rewardList;
  Ref<NormalItemContainer> normalList;
  Ref<NormalItemContainer> advanceList;
  Ref<Button> btnNormal;
  Ref<Button> btnAdvance;
  Ref<BaseItemUi> advanceCostItem;
  // The totems a normal prayer can show, taken from the config once; aItems holds those of the
  // advanced one.
  List<Row<TotemTotemConfig>> nItems;
  List<Row<TotemTotemConfig>> aItems;
  bool init = false;

 private:
  void OnShown() override;
  void OnDestroyed() override;
  void Init();
  static int Blessing();
};

class UITotemRewardListItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  // Refuses selection, as the row to mark follows from the number of totems held, worked out in
  // UITotemReward::OnShown.
  bool IsCanSelected() override { return false; }

  Ref<sp2dUILabel> desc;
  Ref<NormalItemContainer> list;
  Ref<Sprite> select;
};

class UITotemReward : public Component {
 public:
  // The number of totems that belongs to the first reward row; the row index is the number held
  // minus this.
  static constexpr int kFirstCollection = 3;

  Ref<ListItemContainer> list;
  // Sorted by priceId, an order that the index computed in OnShown depends on.
  List<Row<TotemRewardConfig>> data;
  bool init = false;

 private:
  void OnShown() override;
  void Init();
};

// --- The swap page.

class UIMemberTotemItem : public BaseItem {
 public:
  // The values are positions in buttons, of which SetButtonState shows the one equal to the state.
  enum State { kSwap = 0, kImpossible = 1, kDone = 2 };

  void BindData(const Any& data) override;
  void SetButtonState();
  void OnButtonClick();

  Ref<Sprite> icon;
  Ref<sp2dUILabel> mname;
  Ref<NormalItemContainer> list;
  List<Ref<Button>> buttons;  // swap, no swap possible, swapped today
  // Empty until a member is bound; both the button state and the click test it.
  std::optional<ProtoBuf::UnionMemTotemProto> d;
};

class UITotemExchange : public Component {
 public:
  static constexpr int kMsgPickBoth = 100939;

  void OnClickWant();
  void OnClickTrade();
  void OnClickPrevious();
  void OnClickNext();
  void CloseTradePanel();
  // Has the signature of the list's item callback; the second argument and the empty result carry
  // nothing.
  Any OnClickExchange(const Any& data, const Any& unused);
  void SetMemberList();
  void SetPlayerInfo();
  void OnTradeDone();
  void UITotemExchange_OnDayReset();

  Ref<ListItemContainer> memberList;
  Ref<UIMemberTotemItem> selfInfo;
  Ref<Node> exchangePanel;
  Ref<Button> btnWant;
  Ref<sp2dUILabel> pageInfo;
  Ref<NormalItemContainer> selfList;
  Ref<NormalItemContainer> otherList;
  // A copy of the member taken when the panel opens, so a page loaded meanwhile does not change
  // whom the swap is sent to. OnClickTrade sends nothing while it is empty.
  std::optional<ProtoBuf::UnionMemTotemProto> currentTradedata;

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnDestroyed() override;
  // Called once for each side with the two lists exchanged, because what one side may offer
  // depends on what the other holds.
  void SetTradeList(const Ref<NormalItemContainer>& container, const List<ProtoBuf::UnionTotemProto>& totems,
                    const List<ProtoBuf::UnionTotemProto>& other);
  static Ptr<ProtoBuf::UnionTotemProto> Picked(const Ref<NormalItemContainer>& container);
};

}  // namespace kelm
