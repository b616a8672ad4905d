// The window in which the player picks a map to travel to, from a folding list of camps, map groups and maps.
#pragma once

#include "core/collections/DataItem.h"
#include "ui/framework/IWin.h"
#include "ui/framework/IWinParam.h"
#include "world/scene/teleport/circle/TeleportCircleMgr.h"

namespace kelm {

class ItemContainer;
class TeleportCircleLeftSideUILogic;
class sp2dUILabel;

class TeleportCircleParam : public IWinParam {
 public:
  TeleportCircleMode m_Type = TeleportCircleMode::AllMaps;
};

// One row of the list.
class TeleportCircleItemData : public DataItem {
 public:
  enum class Mode { Camp, Map, Group };

  Mode mode = Mode::Camp;
  int campId = 0;
  std::string campName;
  Row<MapMapConfig> mapConfig;  // The map, or the one that stands for the group.
};

class TeleportCircleUIMgr : public IWin {
 public:
  static constexpr int kNone = -1;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  // What a click on each kind of row does.
  void ToggleCamp(int campId);
  void ToggleGroup(const Row<MapMapConfig>& group);
  void Choose(const Row<MapMapConfig>& map);

  int curSelectCampId = kNone;      // The open camp.
  int curSelectMapGroupId = kNone;  // The open group.
  Row<MapMapConfig> curMap;         // The chosen map.

 private:
  using Rows = List<Ptr<TeleportCircleItemData>>;

  void UpdateUI();
  void AddCampRows(int campId, Rows& rows) const;

  Ref<ItemContainer> m_listContainer;
  Ref<TeleportCircleLeftSideUILogic> m_leftLogic;
  Ref<sp2dUILabel> m_title;
};

}  // namespace kelm
