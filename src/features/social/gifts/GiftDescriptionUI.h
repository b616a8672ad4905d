// The description panel of the rose window. It keeps the chosen rose; the roses have no text of their own to show.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class BagCommonItem;
class sp2dUILabel;

class GiftDescriptionUI : public Component {
 public:
  static constexpr int ONEROSE = 180109031;
  static constexpr int TWONINEROSE = 180109032;
  static constexpr int THREENINEROSE = 180109033;

  void SetDescription(const Ptr<BagCommonItem>& item);
  const Ptr<BagCommonItem>& GiftData() const { return m_GiftData; }

 private:
  Ref<sp2dUILabel> m_description;
  Ptr<BagCommonItem> m_GiftData;
};

}  // namespace kelm
