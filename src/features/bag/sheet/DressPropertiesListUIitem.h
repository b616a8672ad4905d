// A row of the set bonuses' lists: a current bonus, a dress class that opens on a tap, or a piece count's bonuses.
#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class DressPropertiesUIMgr;
class sp2dUILabel;

class DressPropertiesListUIitem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;

  Ref<DressPropertiesUIMgr> m_UImgr;

 private:
  static void ShowBonuses(const List<Ref<sp2dUILabel>>& labels, const Dict<int, int>* bonuses);

  Ref<Node> m_currentAttris;
  Ref<sp2dUILabel> m_countInfoC;
  Ref<sp2dUILabel> m_noSetBonus;
  List<Ref<sp2dUILabel>> m_attrisC;
  Ref<Node> m_classAttris;
  List<Ref<sp2dUILabel>> m_className;
  Ref<Node> m_unselectObj;
  Ref<Node> m_selectObj;
  int levelCl = 1;
  Ref<Node> m_PreviewAttris;
  Ref<sp2dUILabel> m_countInfoP;
  List<Ref<sp2dUILabel>> m_attrisP;
  int mode = 0;
};

}  // namespace kelm
