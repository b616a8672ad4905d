// Shows one page of items at a time in a fixed number of slots, with buttons to turn the pages.
#pragma once

#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

class PageItemContainer : public ItemContainer {
 public:
  // Goes back to the first page.
  void Show() override;
  // These two take a slot of the current page, not the index of an item.
  Ref<BaseItem> getBaseItem(int slot) override;
  void SetSelectItem(int slot) override;
  void ClickCell(const Ref<BaseItem>& cell) override;

  void LeftBtnClick();
  void RightBtnClick();
  void toBeginObjClick();
  void toEndObjClick();

  // Without isLoadAll: asks for a page, or with kLastPage for the last.
  virtual void LoadPageData(int index);
  virtual int getTemplateObjIndex(int index, const Any& data);

  // Each may be missing. The first four carry a button, the last a label.
  Ref<Node> m_LeftObj;
  Ref<Node> m_RightObj;
  Ref<Node> m_ToBeginObj;
  Ref<Node> m_ToEndObj;
  Ref<Node> m_TxtObj;

  // The slots are either these cells, or m_FaceMaxCount copies of the templates, made under m_ItemContainer.
  // A slot without an item is bound to nothing.
  List<Ref<BaseItem>> m_Items;
  List<Ref<Node>> m_TemplateObjs;
  Ref<Node> m_ItemContainer;
  int m_FaceMaxCount = 10;

 protected:
  static constexpr int kLastPage = -1;

  void OnCreated() override;
  void ShowData(int start);

  int startIndex = 0;
  int curPage = 0;
  int maxPage = 0;        // the number of pages
  bool isLoadAll = true;  // whether the data holds all pages, or only the current one

 private:
  struct Slot {
    Ref<BaseItem> cell;
    int templateIndex = -1;
  };

  int SlotsPerPage() const;
  void TurnTo(int page);
  void ShowFixedData(int start);
  void ShowTemplateData(int start);
  void AddItem(const Any& itemData, int templateIndex, int dataIndex, int slot);

  List<Slot> m_slots;
};

}  // namespace kelm
