// The bag window's grid: binds one tab's items, offers to open a locked grid, runs the sort and one-key dress buttons
// with their cooldown, and keeps the sell selection, in which the player marks items and sells them at once.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "engine/scene/Component.h"
#include "ui/framework/alerts/AlertTypes.h"

namespace kelm {

class BagItem;
class BagLibrary;
class BagShowUI;
class CurrencyItemUI;
class ListItemContainer;
class SkillTimer;
enum class BagType;

class BindPlayerBagData : public Component {
 public:
  static constexpr int m_PerPageItmeNum = 25;
  static constexpr float m_DurTime = 3;

  void BindData(BagType type);
  Ptr<BagLibrary> GetLibraryByType(BagType type);
  void ShowBag(bool show);
  void BindItemDataInPage(int page);
  void BindPageItemsData(bool forward);

  // For the cells.
  bool VerifySetItem(const Ptr<BagItem>& item);
  void SetSellItem(const Ptr<BagItem>& item, bool add);
  // What a sale of the marked items would fetch.
  int64_t SellTotal();
  int MarkedCount();

  void SortOutClickEvent();
  void DressUpClickEvent();
  void SellClickEvent();
  void ConfirmClicked();
  void CancelClicked();
  void BatchSellClickEvent();

  // Only while sell is set do the cells show their marks.
  bool sell = false;
  Ref<ListItemContainer> m_Container;
  const List<Ptr<BagItem>>& DataLists() const { return dataLists; }

 private:
  // A mark remembers which stack it was set on: an object that the bag has since reused for another stack, or let go
  // of, must not be sold for it.
  struct Mark {
    Ptr<BagItem> item;
    uint32_t gid = 0;
    int id = 0;
  };

  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  void OnSelectItem(int index, const Any& data);
  void OnExpandAnswer(AlertReturnType answer);
  void HandlerTimer(const Ref<SkillTimer>& timer);
  void DressOneKey();
  void DropStaleMarks();
  void OnBatchSellLoaded(const std::string& path, const Any& loaded);
  void ShowTotal();

  Ref<BagShowUI> m_BagUI;
  Ref<Node> m_SortOutBtn;
  Ref<SkillTimer> m_SortTimer;
  Ref<SkillTimer> m_DressUpTimer;
  Ref<CurrencyItemUI> currency;
  Ref<Node> btns;
  Ref<Node> selBtns;
  Ref<Node> m_BatchSellBtn;

  List<Ptr<BagItem>> dataLists;
  List<Mark> BagIdList;
  bool m_batchSellLoading = false;
};

}  // namespace kelm
