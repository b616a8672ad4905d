// One line of the chat, whatever it came from: a player's message, a whisper, a voice message, a notice, a rumour, a
// horn, a firework or a gain. Libraries share items rather than copy them. On the wire a message is a size prefix
// ("width,height.") in front of a rich text that carries the link and emoji markup.
#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "features/chat/ChannelType.h"
#include "features/chat/LinkInfo.h"

namespace kelm {

struct IMRecordData;

class ChatItem : public Object {
 public:
  // The bubble's size on the wire is checked against the design's screen; a larger one is not believed.
  static constexpr int kMaxWidth = 1280;
  static constexpr int kMaxHeight = 720;

  bool showSize() const { return size.x != 0 || size.y != 0; }
  // "width,height." of `size`, each truncated toward zero.
  std::string GetSizeText() const;
  // Takes the size prefix off a received `text`, and keeps the size if it is believable.
  void SetSizeValue();
  // The text with its links and emoji turned into markup; the item is not changed.
  std::string GetRichText() const;
  // What a message being written goes out as: the size prefix and the rich text, in which a slash that was typed
  // stays a slash and starts no markup.
  std::string GetSendText() const;
  // The rich text of a message being written, as its receivers get it: `GetSendText` without the size prefix.
  std::string GetSentRichText() const;
  // A typed text as rich text that shows it as it stands.
  static std::string EscapeTyped(std::string_view typed);
  // `content` without the span from the first `participleStart` to the end of the first `participleEnd`.
  static std::string ClearRichText(const std::string& participleStart, const std::string& participleEnd,
                                   const std::string& content);
  // For the bubble over a player: the first link's event and all underlines gone.
  std::string GetShowText() const;
  // The text without markup. Rewrites `text`'s square brackets as markup first.
  std::string GetNormalText();
  // A text without its tags, colours and links' events.
  static std::string ClearMarkup(std::string_view marked);
  // The voice record of a voice message.
  Ptr<IMRecordData> GetRecordData() const;

  int id = 0;
  ChannelType channelType = ChannelType::Comprehensive;
  std::string text;
  List<Ptr<LinkInfo>> linkInfos;  // of a message being written, in the order of insertion
  uint64_t actorID = 0;           // the sender; of a whisper being sent, the addressee
  std::string name;
  int vocation = 0;
  int sex = 0;
  DateTime time;
  uint64_t senderID = 0;
  int rumorID = 0;  // the Chat row it was made from
  List<std::string> rumorParam;
  List<std::string> playerParm;
  uint32_t level = 0;
  bool is_sys = false;
  uint64_t latestTime = 0;  // server seconds at receipt
  float recvTime = 0;       // real seconds since start at receipt
  bool isVoice = false;
  std::string roomID;
  uint64_t requestID = 0;
  int duration = 0;
  std::string voiceText;
  bool isShowClick = false;
  bool isReaded = false;
  bool isPlay = false;
  Vec2 size{0, 0};  // as the sender's window measured it
};

}  // namespace kelm
