/*
 * Shows one list tab for a page id, with the name from the config table and the red point from a
 * shared dictionary. That dictionary holds the state, so choosing the tab clears the entry there
 * and later news makes the tab read it again. A derived tab swaps the dictionary and the kind of
 * news by overriding Points and Kind.
 */
#include "features/welfare/windows/WelfareItem.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Operate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/welfare/WelfareData.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(WelfareItem, BaseItem, FIELDS(LName, Normal, HLight, Point));

Dict<int, bool>& WelfareItem::Points() const { return WelfareData::Instance().WelfarePointDict; }

bool WelfareItem::PointOf(int page) const {
  const bool* point = Points().Find(page);
  // A page with no entry counts as having no point.
  return point && *point;
}

void WelfareItem::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_NewNotify, {this, &WelfareItem::OnDataChange});
}

void WelfareItem::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  id = As<int>(data).value_or(0);
  const auto row = ConfigMgr::GetOperateHuodongCfg(id);
  // An id without a config row gets an empty name.
  LName->SetText(row ? row->name : std::string());
  Point->SetActive(PointOf(id));
  GetNode()->SetName(Format("item{0}", id));
}

// Choosing the tab takes its point off; the window tells everybody when it closes.
void WelfareItem::SetSelected() {
  Points().Set(id, false);
  Point->SetActive(false);
  Normal->SetActive(false);
  HLight->SetActive(true);
  BaseItem::SetSelected();
}

void WelfareItem::SetUnSelected() {
  Normal->SetActive(true);
  HLight->SetActive(false);
  BaseItem::SetUnSelected();
}

void WelfareItem::OnDataChange(const Any& payload) {
  const auto news = As<UINewNotifyEvent>(payload);
  if (!news || news->type != Kind()) return;
  Point->SetActive(PointOf(id));
}

}  // namespace kelm
