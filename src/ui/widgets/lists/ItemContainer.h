// The base of whatever shows a list of data in BaseItem cells. docs/templates.md describes the XML.
//
//   <list id="m_List" size="400 300" cell="Mail/MailCell" select="OnMailPicked"/>
//
//   m_List->ShowNewItems(mails, 0);   // other content: from the start, with item 0 selected
//   m_List->ShowItems(mails);         // the same content changed: scrolled and selected as before
//   void MailUI::OnMailPicked(const Ref<BaseItem>& cell) { Read(cell->Data<Mail>()); }
//
// The long way is to set isReset, selIndex and clickSelIndex, and then to call BindData and Show.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Handler.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

using SelIndexRes = Delegate<void(int index, const Any& data)>;
using ContainerCallback = Delegate<Any(const Any& obj, const Any& subobj)>;

template <class T>
List<Any> Boxed(const List<T>& items) {
  List<Any> boxed;
  boxed.Reserve(items.Count());
  for (const T& item : items) boxed.Add(item);
  return boxed;
}

class ItemContainer : public Component {
 public:
  using GetIndex = Delegate<int(int index, const Any& data)>;

  // Values of selIndex and clickSelIndex.
  static constexpr int kNone = -1;
  // A clickSelIndex that selects nothing yet, but follows the player's clicks.
  static constexpr int kNoneYet = -2;

  // Takes the data. Nothing is redrawn until Show.
  virtual void BindData(List<Any> itemDatas);
  virtual void BindData(List<Any> itemDatas, int index);
  template <class T>
  void BindData(const List<T>& items) {
    BindData(Boxed(items));
  }
  virtual void Show() = 0;

  template <class T>
  void ShowItems(const List<T>& items) {
    ShowChanged(Boxed(items));
  }
  template <class T>
  void ShowNewItems(const List<T>& items, int selected = kNoneYet) {
    ShowNew(Boxed(items), selected);
  }

  // The cell that shows an item, or nothing. A scrolling list has cells only for what is in view.
  virtual Ref<BaseItem> getBaseItem(int index) = 0;
  template <class Cell>
  Ref<Cell> CellAt(int index) {
    return As<Cell>(getBaseItem(index));
  }

  // Selects from code, in the containers that do not scroll. For the others, see ClickCell.
  virtual void SetSelectItem(int index);
  // Does what the player's click on that cell does.
  virtual void ClickCell(const Ref<BaseItem>& cell);

  List<Any> m_ItemDatas;
  int m_Index = 0;  // for the window's own use

  bool isReset = false;       // Show drops all cells and starts from the top
  int selIndex = kNone;       // the item that the next Show scrolls to
  int clickSelIndex = kNone;  // the item that is shown selected; with kNone, no selection is remembered

  // A cell was selected. `m_selIndexRes += {this, &MailUI::OnSelected}` may be repeated: it adds the method once.
  Signal<int, const Any&> m_selIndexRes;
  Handler select;                    // the same for a template; it is given the cell
  ContainerCallback m_ItemCallback;  // for cells to ask their window
  GetIndex getIndex;                 // which cell template an item gets, where there are several

 protected:
  void OnDestroyed() override;

  virtual void ShowChanged(List<Any> items);
  void ShowNew(List<Any> items, int selected);

  // False until data is bound, which an empty list also counts as.
  bool HasData() const { return m_bound || !m_ItemDatas.IsEmpty(); }
  // Runs in the guard, so that one bad item does not cost the list its other cells.
  void BindCell(const Ref<BaseItem>& cell, Any data, int index);
  static void NameCell(const Component& cell, int number);
  // An active copy of a cell template, at the origin of `parent`.
  static Ref<BaseItem> MakeCell(const Ref<Node>& cellTemplate, const Ref<Node>& parent);
  // Selects getBaseItem(index) and unselects the other items' cells, unless it refuses.
  void SelectAmongAll(int index);

 private:
  bool m_bound = false;
};

}  // namespace kelm
