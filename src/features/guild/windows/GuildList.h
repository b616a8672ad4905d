// The guild window's list of guilds: a page as the server sends it, paging, searching and the chosen guild's notice.
// A player in no guild applies, lets the server choose, or founds one; a member browses and writes to a leader.
#pragma once

#include <string>

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace kelm {

class Button;
class ListItemContainer;
class TextInput;
class sp2dUILabel;

class GuildList : public Component {
 public:
  enum class Mode { NOGUILD = 0, GUILD = 1 };
  enum class ListMode { LIST = 0, QUERY = 1 };

  // Who browses, and what the page shown is.
  static inline Mode CurrentMode = Mode::NOGUILD;
  static inline ListMode CurrentListMode = ListMode::LIST;

  // Builds the panel from the stored page.
  void Init();
  // Binds the same page again, to show the applied marks.
  void ReFresh();
  void Jurisdiction();
  // Hides the list and asks for the members again.
  void Back();
  void Show();
  void Hide();

  void GuildListEvent(int index, const Any& data);
  void PrevEvent();
  void NextEvent();
  void SearchEvent();
  void JoinEvent();
  void OneKeyJoinEvent();
  void CreateEvent();
  void ContactEvent();

  Ref<ListItemContainer> LIGuild;
  Ref<Button> BLeft;
  Ref<Button> BRight;
  Ref<TextInput> LInput;
  Ref<Button> BSearch;
  Ref<Button> BJoin;
  Ref<Button> BOneKeyJoin;
  Ref<Button> BCreate;
  Ref<Button> BContact;
  Ref<sp2dUILabel> LPage;
  Ref<sp2dUILabel> LNotice;
  Ref<sp2dUILabel> LNoticeDefault;

  int CurrentPage = 0;
  int TotalPage = 0;
  int CurrentGuildIndex = -1;
  std::string CurrentSearchGuildName;

 private:
  void ShowNoGuildMode();
  void ShowGuildMode();
  void checkBContactState();
  void RequestPage();
  // The chosen guild of the shown page, or nothing.
  const ProtoBuf::UnionProto* Chosen() const;
};

}  // namespace kelm
