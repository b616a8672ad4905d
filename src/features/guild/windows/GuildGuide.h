// The guild window's guide: the guild's activities or its welfare, each entry leading to its place.
#pragma once

#include "ui/framework/SBasePanel.h"

namespace kelm {

class ListItemContainer;

class GuildGuide : public SBasePanel {
 public:
  enum class GuideType { Activity = 0, Welfare = 1 };

  GuideType Index = GuideType::Activity;

  void Init();
  void ShowActivity();
  void ShowWelfare();

  Ref<ListItemContainer> LIActivity;
  Ref<ListItemContainer> LIWelfare;
  Ref<Node> LActivity;
  Ref<Node> LWelfare;

 protected:
  void InitComponent() override;
};

}  // namespace kelm
