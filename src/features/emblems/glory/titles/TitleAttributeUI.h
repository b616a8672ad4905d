// The collection bonus: how many of the titles that carry one the player owns, and on request the bonus summed.
#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ItemContainer;
class sp2dUILabel;

class TitleAttributeUI : public Component {
 public:
  void initUIdata();
  void OnCheckBtn();
  void BgTouch();

  Ref<sp2dUILabel> m_collectProgress;
  Ref<Node> m_attributesWindow;
  Ref<sp2dUILabel> m_windowTitle;
  Ref<ItemContainer> m_attributesContainer;

 private:
  void OnCreated() override;
};

// One line of the summed bonus.
class TitleCollectAttributesUIitem : public BaseItem {
 public:
  void BindData(const Any& data) override;

  Ref<sp2dUILabel> m_text;
};

}  // namespace kelm
