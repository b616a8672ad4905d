// The chat strip of the main screen: the newest lines of the channels that the player merged, one a row with the
// channel's icon. A tap opens the chat window.
#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace kelm {

class ChatItem;
class TableItemContainer;

class MiniChatUI : public Component {
 public:
  // The rows that the strip shows.
  static constexpr int kRows = 4;

  void ChatDataChange(const Any& notice);
  void BindData();
  Vec2 TableItemSize(Ref<TableItemContainer> table, int index);
  Vec2 GetChatTextArea() const { return {100, 30}; }
  void OpenChatWindow();
  void ChangeChannel() {}
  // A text without markup, and a title before a text.
  static std::string ClearContent(const std::string& text);
  static std::string AllContent(const std::string& title, const std::string& text) { return title + ":" + text; }

  List<Ptr<ChatItem>> dataLists;

 private:
  void OnShown() override;

  Ref<TableItemContainer> tableItemContainer;
};

}  // namespace kelm
