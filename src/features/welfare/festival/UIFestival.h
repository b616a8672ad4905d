// The festival window (87): one festival's background, its opening effect the first time in a login, its time span,
// a tab for each page that the server enabled, with red points, and beside them the chosen page with its
// description. Everything comes from the festival manager's state of the festival.
#pragma once

#include <string>

#include "base/Any.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class ListItemContainer;
class PicLoadUI;
class SBasePanel;
class Sprite;
class sp2dUILabel;
class UIEffect;

class UIFestival : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;
  void ReSet() override;
  void Register() override;
  void UnRegister() override;
  void ReShow() override;

  void CloseUI();
  void PlayEffect(const std::string& path);
  void DestroyEffect();
  // Builds the tabs, once the background has come.
  void InitView();
  void ShowPanel(int kind);
  void HideAll();
  void ListEvent(int index, const Any& data);
  void SetTitleDes(int templateId);

  // The page kind shown last, which the window shows again when it comes back to the top.
  int CurId = 1;

 private:
  Ref<Button> BClose;
  Ref<PicLoadUI> MainBg;
  Ref<Sprite> InnerBg2;
  Ref<sp2dUILabel> LTitle;
  Ref<sp2dUILabel> LDes;
  Ref<ListItemContainer> Li;
  Ref<SBasePanel> PLogin;
  Ref<SBasePanel> PExchange;
  Ref<SBasePanel> PMission;
  Ref<SBasePanel> PRushBuy;
  Ref<SBasePanel> PSell;
  Ref<SBasePanel> PRank;
  Ref<SBasePanel> PRecharge;
  Ref<UIEffect> m_effect;
  int festivalId = 0;
};

// A tab of the festival window: a page's name and its red point, which goes for good once the tab is chosen.
class FestivalItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

  int id = 0;

 private:
  Ref<sp2dUILabel> LName;
  Ref<Node> Nor;
  Ref<Node> Hl;
  Ref<Node> Point;
};

}  // namespace kelm
