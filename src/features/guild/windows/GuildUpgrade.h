// The guild window's panel of building upgrades: the buildings with their levels and, for the chosen one, what its
// next level costs and needs. It tests nothing itself; the server decides.
#pragma once

#include "base/Any.h"
#include "base/Dict.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class Button;
class ListItemContainer;
class ProgressBar;
class sp2dUILabel;

class GuildUpgrade : public SBasePanel {
 public:
  // The building type the panel shows.
  static inline int CurrentBuildingType = 1;

  void BuildingEvent(int row, const Any& data);
  void InitBuildingInfo();
  void UpgradeEvent();
  void CloseEvent();
  // Chooses that building again and redraws the list with the current levels.
  void ReFresh(int buildingType);
  void Jurisdiction();

  Ref<ListItemContainer> LIBuilding;
  Ref<sp2dUILabel> LCapitalCondition;
  Ref<ProgressBar> PCapitalCondition;
  Ref<sp2dUILabel> LNeedCapital;
  Ref<sp2dUILabel> LBaseCondition;
  Ref<sp2dUILabel> LBuildingFunction;
  Ref<Node> PMax;
  Ref<Node> LMax;

  Dict<int, int> TypeIndex;  // building type to row

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  void ShowList(int buildingType, bool fresh);

  std::string StrNeedCapital;  // the cost label's own text, which is its format
};

}  // namespace kelm
