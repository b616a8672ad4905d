// A row of the title list, which is either a title type's header or one title, each with a look of its own.
#pragma once

#include <array>

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Sprite;
class TitleItemData;
class TitleListUIItemMode1;
class TitleListUIItemMode2;
class TitleUIMgr;
class sp2dUILabel;

class TitleListUIItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;
  void RedObjectCheck();

  Ref<TitleUIMgr> m_titileUIMgr;
  Ref<TitleListUIItemMode1> m_mode1;
  Ref<TitleListUIItemMode2> m_mode2;
  int mode = 0;
  int typeId = 0;

 private:
  void OnCreated() override;
};

// The header of a title type: its name, how many of its titles the player owns, and an arrow that shows it open.
class TitleListUIItemMode1 : public Component {
 public:
  void BindData(const Ptr<TitleItemData>& row);
  void Selected();
  void UnSelected();
  void RedObjectCheck();
  void Open();
  void Close();

  Ref<TitleUIMgr> m_titileUIMgr;
  Ref<TitleListUIItem> m_titleUIItem;
  Ref<Node> m_unSelecteBg;
  Ref<Node> m_selecteBg;
  Ref<Sprite> m_arrow;
  Ref<sp2dUILabel> m_nameRight;
  Ref<sp2dUILabel> m_nameMiddle;
  Ref<sp2dUILabel> m_count;
  Ref<Node> m_statusIcon;
  Ptr<TitleItemData> m_row;
};

// One title of the open type: its name, a mark while it is not owned, and a mark while it is new.
class TitleListUIItemMode2 : public Component {
 public:
  void BindData(const Ptr<TitleItemData>& title);
  void Selected();
  void UnSelected();
  void RedObjectCheck();

  Ref<TitleUIMgr> m_titileUIMgr;
  Ref<TitleListUIItem> m_titleUIItem;
  Ref<Node> m_selectBg;
  Ref<sp2dUILabel> m_text;
  Ref<Sprite> m_status;
  Ref<Node> m_statusIcon;
  std::array<const char*, 3> statusPicNames = {"beibao_shiyzz", "beibao_yihdz", "beibao_weihdz"};
  Ptr<TitleItemData> m_titleData;
};

}  // namespace kelm
