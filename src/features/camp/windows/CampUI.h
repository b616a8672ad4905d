// The main page of the camp window: the camp's emblem, name and leader, its notice with the leader's editor and the
// notice's cooldown, and the camp's four rankings with the player's own row below them.
#pragma once

#include <string>
#include <string_view>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CampItem;
class CampOperateItem;
class CurrencyItemUI;
class ListItemContainer;
class PicLoadUI;
class ShopTimerCount;
class Sprite;
class TextInput;
class ToggleGroup;
class UIEffect;
class sp2dUILabel;
class BtnTipsParam;

// One row of a camp ranking.
class CampItemData : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void BtnRetn(int index);
  void View();
  void AddFriend();
  void SendMessage();
  void CloseOperate();

  List<Ref<Node>> bgList;
  Ref<sp2dUILabel> rank;
  List<Ref<Node>> ranks;
  Ref<sp2dUILabel> nick;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> fightforce;
  Ref<sp2dUILabel> officer;
  Ref<sp2dUILabel> peerage;
  Ref<CampOperateItem> operate;
  Ref<Sprite> sel;
  Ptr<CampItem> campItem;
  Ptr<BtnTipsParam> m_param;
};

class CampUI : public Component {
 public:
  static constexpr int kDiamondNeed = 130100009;
  // Notices wider than this are refused, and typing past kTypedWidest is warned of.
  static constexpr int kNoticeWidest = 80;
  static constexpr int kTypedWidest = 100;

  // Set by the camp window while it shows this page.
  static inline bool isOpen = false;

  void BindData();
  void SetMyselfInfo();
  void RefreshData(const Any& change);
  void LevelClick();
  void FightforceClick();
  void OfficerClick();
  void PeerageClick();
  void HonorClick();
  void MainPageClick();
  void ViewClick();
  void EditAD();
  void EditADCancel();
  void EditADCommit();
  void TextInput(const Ref<kelm::TextInput>& input);
  void CloseButton();
  void ItemClick(const Ref<BaseItem>& item);
  // What a notice becomes before it is measured and sent: markup and forbidden words go.
  static std::string Cleaned(std::string_view text);

  Ref<PicLoadUI> pic;
  Ref<Node> effectTrans;
  Ref<sp2dUILabel> campName;
  Ref<Sprite> campIcon;
  Ref<Node> viewBtn;
  Ref<Node> notifyEdit;
  Ref<kelm::TextInput> notifyInput;
  Ref<sp2dUILabel> notify;
  Ref<Button> notifyButton;
  Ref<Button> notifySendButton;
  Ref<ListItemContainer> container;
  Ref<Sprite> levelbg;
  Ref<Sprite> levelSelbg;
  Ref<Sprite> fightForcebg;
  Ref<Sprite> fightForceSelbg;
  Ref<Sprite> officerbg;
  Ref<Sprite> officerSelbg;
  Ref<Sprite> peeragebg;
  Ref<Sprite> peerageSelbg;
  Ref<Sprite> currentbg;
  Ref<Sprite> currentSelbg;
  Ref<CampItemData> campItem;
  Ref<sp2dUILabel> bossName;
  Ref<sp2dUILabel> bossTitle;
  Ref<Node> mainPage;
  Ref<Node> honor;
  Ref<CurrencyItemUI> gold;
  Ref<Node> timeObj;
  Ref<ShopTimerCount> timeCount;
  Ref<ToggleGroup> group;
  // The Camp and Honor tabs above the two pages, when the template has them.
  Ref<ToggleGroup> pageGroup;
  Ref<UIEffect> effect;

 private:
  void OnShown() override;
  void OnHidden() override;
  void SelectTab(const Ref<Sprite>& normal, const Ref<Sprite>& selected, int rankType);
  void NoticeCooldownEnded();
};

}  // namespace kelm
