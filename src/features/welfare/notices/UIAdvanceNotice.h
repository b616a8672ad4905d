// The notice of coming events (82): a banner for each notice that the login greeting collected, and for the chosen
// one its large picture, title, time span and description.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class ListItemContainer;
class PicLoadUI;
class Sprite;
class sp2dUILabel;

class AdvanceNoticeItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  Ref<sp2dUILabel> LName;
  Ref<Node> HLight;
  Ref<Sprite> Img;
};

class UIAdvanceNotice : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void InitView();
  void ListEvent(int index, const Any& data);
  void CloseUI();

 private:
  Ref<PicLoadUI> PicLoad;
  Ref<Button> BtnClose;
  Ref<Button> BtnLeftArrow;
  Ref<Button> BtnRightArrow;
  Ref<ListItemContainer> LI;
  Ref<sp2dUILabel> LTime;
  Ref<sp2dUILabel> LDes;
  Ref<Sprite> TitleImg;
  Ref<Node> Title;
};

}  // namespace kelm
