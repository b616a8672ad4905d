// The member tab of the member page: every member in eight sortable columns, a search by name, and the buttons to
// quit the guild, to start a coup and to browse the other guilds. Touching another member opens the management panel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace kelm {

class Button;
class GMLPManagementOpPanel;
class ListItemContainer;
class Sprite;
enum class AlertReturnType;

class GuildMemberListPanel : public Component {
 public:
  static constexpr int kColumnCount = 8;
  // The member whose management panel was opened last; 0 after Init.
  static inline uint64_t CurrentCid = 0;

  // Shows those members, or with none every member of the stored list.
  void Init(std::optional<List<ProtoBuf::UnionMemInfoProto>> filter = std::nullopt);
  void SortList(int column);
  void InitArrow();
  void Search(const std::string& name);
  void ReFresh();
  void Jurisdiction();
  void Show();
  void Hide();

  void MemberListEvent(int index, const Any& data);
  void QuitEvent();
  void ConfirmQuit(AlertReturnType answer);
  void CoupEvent();
  void GuildListEvent();
  // The column headers' clicks.
  void SortByName();
  void SortByLevel();
  void SortByPower();
  void SortByContribution();
  void SortByTotalContribution();
  void SortByUsableContribution();
  void SortByPost();
  void SortByLeaveTime();

  // The members as shown: the stored list itself, or the search's result.
  List<ProtoBuf::UnionMemInfoProto> CurrentDataList() const;

  Ref<ListItemContainer> LIMember;
  List<Ref<Sprite>> TopArrow;
  Ref<Button> BQuit;
  Ref<Button> BCoup;
  Ref<Button> BGuildList;
  Ref<GMLPManagementOpPanel> ManagementOpPanel;

  int CurrentTopIndex = -1;  // the column sorted last

 private:
  void Bind();

  // The search's result, by member; nothing while every member is shown.
  std::optional<List<uint64_t>> m_filter;
};

}  // namespace kelm
