// The title page of the glory window: the title types down the left, one of them opened into its titles; beside them
// the chosen title's details, or for the first type the titles the player has set; below, the collection bonus.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;
class TitleAttributeUI;
class TitleItemData;
class TitleListUIItem;
class TitleRightPanelUI;
class TitleSetPanelUI;

class TitleUIMgr : public Component {
 public:
  // Owned first; then the higher quality, the higher special class, and the lower id.
  struct Title_compare {
    int Compare(const Ptr<TitleItemData>& x, const Ptr<TitleItemData>& y) const;
    int operator()(const Ptr<TitleItemData>& x, const Ptr<TitleItemData>& y) const { return Compare(x, y); }
  };

  void InitData();
  void UpdateNew(const Any& param);
  void UpdateTitlesData();
  void ShowTitle();
  void SetRightPanel(const Ptr<TitleItemData>& title);
  void ShowSetTitlePanel(bool setPanel);
  void SetEnabled(bool enabled);
  void ResetSendState();
  void RedObjectCheck();
  // The rows that the list shows, for what is chosen now.
  List<Ptr<TitleItemData>> Rows();

  Ref<ItemContainer> m_listItemContainer;
  Ref<TitleRightPanelUI> m_rightPanel;
  Ref<TitleSetPanelUI> m_setPanel;
  Ref<TitleAttributeUI> m_attributePanel;
  List<Ptr<TitleItemData>> titleTypes;
  int selectTypeId = -1;
  int selectTitleId = -1;
  bool lookNewType = false;
  List<Ref<TitleListUIItem>> titleUIItems;
  Title_compare t_compare;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace kelm
