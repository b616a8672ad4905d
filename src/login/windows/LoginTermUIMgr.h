// Asks the player to agree to the two terms that playing requires, and whether notifications are welcome.
#pragma once

#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class ListItemContainer;
class sp2dUIGridView;
class sp2dUILabel;
class Toggle;

class LoginTermIndexParam : public IWinParam {
 public:
  int index = 1;               // A kind of account.
  GameEventCallBack callBack;  // Is given that kind once the player has agreed.
};

// A paragraph of the terms, as tall as its text.
class termItemContent : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  // Shows the text, and gives the size that the cell then has.
  Vec2 Measure(const std::string& text);

 private:
  Ref<sp2dUILabel> m_content;
};

class LoginTermUIMgr : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void UpdateBtnStatus();
  void UpdateTermContent(List<std::string> lines);

 private:
  bool Init() override;
  void Register() override;

  void OnStartBtn();
  void OnAllAgreeBtn();
  void OnCloseBtn();
  void OnPersonalInfoArrow();
  void OnServiceArrow();
  void OnPushArrow();
  void OnNightPushArrow();
  void OnSureBtn();

  List<Ref<Toggle>> Toggles() const;
  void ShowTerms(std::initializer_list<int> rowIds);
  void ShowMenu(bool menu);
  Vec2 GetSizeDel(const Ref<sp2dUIGridView>& view, int row, int col);

  Ref<Node> m_termsMenu;
  Ref<Node> m_termsContent;
  Ref<Toggle> m_personalInfoTerm;
  Ref<Toggle> m_serviceTerm;
  Ref<Toggle> m_pushReceive;
  Ref<Toggle> m_nightPush;
  Ref<Button> m_personalArrow;
  Ref<Button> m_serviceArrow;
  Ref<Button> m_pushArrow;
  Ref<Button> m_nightPushArrow;
  Ref<Button> m_closeBtn;
  Ref<Button> m_startBtn;
  Ref<Button> m_allAgreeBtn;
  Ref<ListItemContainer> m_contentListContainer;
  Ref<Node> m_contentScrollbar;
  Ref<Button> m_sureBtn;
  Ref<termItemContent> m_getSizeItem;  // Never shown.

  // A template may put texts of its own in place of the terms, to try the layout.
  bool isTestString = false;
  List<std::string> testString;

  Ptr<LoginTermIndexParam> ltp;
};

}  // namespace kelm
