// The chat's channels. Up to `BackendRumor` the numbers are those of the wire's CHAT_TYPE.
#pragma once

namespace kelm {

enum class ChannelType {
  Comprehensive,  // gathers the lines of all channels
  World,
  Camp,
  Guild,
  Team,
  Current,  // the players nearby
  System,
  Group,
  Whisper,
  Rumor,
  Camp_Rumor,
  Room_Enlist,
  Horn,
  BackendRumor,
  Firework,
  Count,
  Msg,  // a notice shown as a floating message rather than a line
};

// The wire's kind of a message; the chat neither reads nor writes it.
enum class ChatMsgType { None, Firework };

}  // namespace kelm
