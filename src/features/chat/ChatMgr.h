// The chat channels.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class ChatItem;
class EquipItem;

class ChatMgr : public ISingleton<ChatMgr> {
 public:
  // A game master's command. Whether this account may give it is the server's to check.
  void RequestGM(const std::string& command, const List<std::string>& args);

  // The text of a link that shows the item's tips.
  std::string ItemClickedLink(int itemId) const;
  std::string EquipItemClickedLink(const Ptr<EquipItem>& item) const;
  // A line of gains: in its channel; in its channel and the mini chat; in the mini chat alone.
  void ShowInChatByGainTips(const Ptr<ChatItem>& item);
  void ShowInMiniChatByGainTips(const Ptr<ChatItem>& item);
  void ShowInMiniChatByGainTipsWithoutSys(const Ptr<ChatItem>& item);
  // Adds the text to the system channel.
  void ShowInChatByOther(const std::string& text);
};

}  // namespace kelm
