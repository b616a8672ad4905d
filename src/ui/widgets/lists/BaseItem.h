// The base of every list cell. Most cells override only BindData:
//
//   COMPONENT(MailCell, BaseItem, FIELDS(m_Title));
//
//   void MailCell::BindData(const Any& data) {
//     BaseItem::BindData(data);
//     m_Title->SetText(Data<Mail>()->title);
//   }
//
// Cells are reused, so BindData has to set all that it ever sets. A child named "SelectedMark" is shown just while
// the cell is selected.
#pragma once

#include "base/Any.h"
#include "ui/widgets/views/sp2dUIGridViewCell.h"

namespace kelm {

class ItemContainer;

class BaseItem : public sp2dUIGridViewCell {
 public:
  virtual void BindData(const Any& data);
  // What containers call: sets m_Index and m_Data, then goes on to the other form.
  virtual void BindData(const Any& data, int index);
  // The bound data as a T. Throws if it is none.
  template <class T>
  auto Data() const {
    return Cast<T>(m_Data);
  }

  // Hides the cell.
  virtual void SetBlankItem();
  // For windows to call; they do nothing here.
  virtual void UpdateDataView();
  virtual void UpdateByContainer(int d);

  // Reports the selection to the container's listeners, also when a selected cell scrolls back into view.
  virtual void SetSelected();
  virtual void SetUnSelected();
  // The player clicked the cell. Leads to SetSelected.
  virtual void ClickSelItem();
  // The selection that a list makes when it is shown. Leads to ClickSelItem.
  virtual void FirstSelectItem();
  virtual bool IsCanSelected();

  // A handler for a cell's own button (click="SelectCell"): the container takes it as a click on the cell.
  void SelectCell();

  Any m_Data;
  int m_Index = 0;
  Ref<ItemContainer> m_Container;

 private:
  void ShowSelectedMark(bool shown);
};

}  // namespace kelm
