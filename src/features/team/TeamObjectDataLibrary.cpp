/*
 * Wraps the rows of the team target table in nodes that can be searched, filtered by level and
 * sorted. A node has a library of its own for children, so the same class serves each level of the
 * tree. The getters read straight from the row, so a node must be given one through InitNetData
 * before it is added to a library or compared.
 */
#include "features/team/TeamObjectDataLibrary.h"

#include "config/tables/Team.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

UITeamTaskTargetInfoItem::UITeamTaskTargetInfoItem() : childLib(New<TeamObjectDataLibrary>()) {}

void UITeamTaskTargetInfoItem::InitNetData(const Row<TeamTeamConfig>& row) {
  teamConfig = row;
  // A row with a second name id is a child entry; 0 marks a parent.
  mPageLabelType = row->SObjectNameID != 0 ? TeamObjectPageLabelType::Child : TeamObjectPageLabelType::Fa;
}

int UITeamTaskTargetInfoItem::TeamObjectID() const { return teamConfig->TeamObjectID; }
int UITeamTaskTargetInfoItem::FObjectNameID() const { return teamConfig->FObjectNameID; }
std::string UITeamTaskTargetInfoItem::FObjectName() const { return teamConfig->FObjectName; }
int UITeamTaskTargetInfoItem::SObjectNameID() const { return teamConfig->SObjectNameID; }
std::string UITeamTaskTargetInfoItem::SObjectName() const { return teamConfig->SObjectName; }
std::string UITeamTaskTargetInfoItem::TeamName() const { return teamConfig->TeamName; }
std::string UITeamTaskTargetInfoItem::FindName() const { return teamConfig->foundName; }
int UITeamTaskTargetInfoItem::LowLV() const { return teamConfig->LowLV; }
int UITeamTaskTargetInfoItem::UpLV() const { return teamConfig->UpLV; }
std::string UITeamTaskTargetInfoItem::Text() const { return teamConfig->Text; }

// Smaller teamnumber first. Comparing instead of subtracting cannot overflow, and equal numbers
// give 0.
int TeamObjectDataCmp::Compare(const UITeamTaskTargetInfoItem& x, const UITeamTaskTargetInfoItem& y) const {
  const int a = x.teamConfig->teamnumber;
  const int b = y.teamConfig->teamnumber;
  return a < b ? -1 : (a > b ? 1 : 0);
}

Ptr<UITeamTaskTargetInfoItem> TeamObjectDataLibrary::GetItemByID(int id) const {
  return mList.Find([id](const Ptr<UITeamTaskTargetInfoItem>& node) { return node->TeamObjectID() == id; });
}

// Several nodes can carry the same id; the first in list order wins, so sorting may change the
// answer.
Ptr<UITeamTaskTargetInfoItem> TeamObjectDataLibrary::GetItemByFObjectNameID(int id) const {
  return mList.Find([id](const Ptr<UITeamTaskTargetInfoItem>& node) { return node->FObjectNameID() == id; });
}

// Builds a new list in the present order and leaves the library as it is. Children of the nodes
// are not looked at.
List<Ptr<UITeamTaskTargetInfoItem>> TeamObjectDataLibrary::ShowRangeLevelData() const {
  const int64_t level = GameData::playerProperty()->level();
  List<Ptr<UITeamTaskTargetInfoItem>> shown;
  for (const Ptr<UITeamTaskTargetInfoItem>& node : mList) {
    // Both ends count: with LowLV 30 and UpLV 50, levels 30 and 50 are shown and 51 is not.
    if (node->LowLV() <= level && level <= node->UpLV()) shown.Add(node);
  }
  return shown;
}

void TeamObjectDataLibrary::Sort() {
  mList.Sort([this](const Ptr<UITeamTaskTargetInfoItem>& x, const Ptr<UITeamTaskTargetInfoItem>& y) {
    return cmp.Compare(*x, *y);
  });
}

}  // namespace kelm
