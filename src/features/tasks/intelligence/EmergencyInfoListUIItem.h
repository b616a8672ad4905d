// A row of the urgent intelligence window: one quality's item name in its colour, its rewards, and the mark of the
// present quality.
#pragma once

#include "base/List.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class EmergencyInformationUIMgr;
class IconAndText;
class Sprite;
class sp2dUILabel;

class EmergencyInfoListUIItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void HideRefreshEffect();
  void ShowRefreshEffect();

  Ref<sp2dUILabel> m_name;
  List<Ref<IconAndText>> rewards;
  Ref<EmergencyInformationUIMgr> m_UIMgr;
  Ref<Sprite> m_selectBg;
  Ref<Node> m_refreshEffect;

 private:
  void OnCreated() override;
};

}  // namespace kelm
