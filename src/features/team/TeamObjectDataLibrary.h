// The team targets: a tree of the rows of the team table, categories at the top and their sub-targets below.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"
#include "config/Row.h"
#include "core/collections/BaseCacheLibrary.h"

namespace kelm {

struct TeamTeamConfig;
class TeamObjectDataLibrary;

enum class TeamObjectPageLabelType { None = 0, Fa = 1, Child = 2 };

// One target: a row of the team table and its sub-targets.
class UITeamTaskTargetInfoItem {
 public:
  UITeamTaskTargetInfoItem();

  void InitNetData(const Row<TeamTeamConfig>& row);

  int TeamObjectID() const;
  int FObjectNameID() const;
  std::string FObjectName() const;
  int SObjectNameID() const;
  std::string SObjectName() const;
  std::string TeamName() const;
  std::string FindName() const;
  int LowLV() const;
  int UpLV() const;
  std::string Text() const;

  Row<TeamTeamConfig> teamConfig;
  Ptr<TeamObjectDataLibrary> childLib;
  TeamObjectPageLabelType mPageLabelType = TeamObjectPageLabelType::None;
};

// Ascending by the row's teamnumber.
struct TeamObjectDataCmp {
  int Compare(const UITeamTaskTargetInfoItem& x, const UITeamTaskTargetInfoItem& y) const;
};

class TeamObjectDataLibrary : public BaseCacheLibrary<UITeamTaskTargetInfoItem> {
 public:
  Ptr<UITeamTaskTargetInfoItem> GetItemByID(int id) const;
  Ptr<UITeamTaskTargetInfoItem> GetItemByFObjectNameID(int id) const;
  // The entries whose level range holds the player's level, in order; a new list each time.
  List<Ptr<UITeamTaskTargetInfoItem>> ShowRangeLevelData() const;
  void Sort();

  TeamObjectDataCmp cmp;
};

}  // namespace kelm
