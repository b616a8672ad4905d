// The guild window's page of members and of applicants: sorting, searching, managing and the way to the guild list.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class GuildMemberListView : public Component {
 public:
  enum class ListType { MemberList = 0, ApplyList = 1 };

  void Init(ListType type);
  void Hide();
  void Jurisdiction();
  // The applicants were cleared, or a member's post changed.
  void ClearApplyList();
  void ReFreshMemberList();
  // Hides the page and asks for the hall again.
  void Back();
};

}  // namespace kelm
