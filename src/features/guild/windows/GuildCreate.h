// The guild window's panel that founds a guild: its name, its badge, and whether the player holds the charter item.
#pragma once

#include <optional>
#include <string>

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class ListItemContainer;
class TextInput;
class sp2dUILabel;

class GuildCreate : public Component {
 public:
  // A name takes at least this many bytes of UTF-8.
  static constexpr size_t kShortestName = 4;
  static constexpr int kLongestName = 14;

  void Init();
  void Show();
  void Hide();
  void Jurisdiction();
  void CloseEvent();
  void CreateEvent();
  void GuildIconEvent(int index, const Any& data);
  void NoticeTextChange(const Ref<TextInput>& input);

  Ref<TextInput> LName;
  Ref<ListItemContainer> LIGuildIcon;
  Ref<sp2dUILabel> LPrice;
  std::optional<std::string> StrGuildName;  // of the last attempt
};

}  // namespace kelm
