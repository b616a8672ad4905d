// The guild window's page of members and of applicants: two tabs under one search field, the red point of new
// applicants, and the way back to the hall.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class GuildApplyListPanel;
class GuildMemberListPanel;
class TextInput;

class GuildMemberListView : public Component {
 public:
  enum class ListType { MemberList = 0, ApplyList = 1 };

  // Shows what the member list or applicant reply just stored, on that tab.
  void Init(ListType type);
  void ShowMemberList();
  void ShowApplyList();
  void Show();
  void Hide();
  void Jurisdiction();
  // The applicants were cleared.
  void ClearApplyList();
  // A member's post changed.
  void ReFreshMemberList();
  // Hides the page and asks for the hall again.
  void Back();

  void ShowMemberListEvent();
  void ShowApplyListEvent();
  void SearchEvent();
  void ClearEvent();

  Ref<GuildMemberListPanel> VGuildMemberListPanel;
  Ref<GuildApplyListPanel> VGuildApplyListPanel;
  Ref<Button> BMemberList;
  Ref<Button> BApplyList;
  Ref<TextInput> LInputName;
  Ref<Node> RedPointApply;

  ListType CurrentListType = ListType::MemberList;
};

}  // namespace kelm
