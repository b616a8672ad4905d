// The voice service of the sandbox's bots: what they say is queued here, and the desktop voice kit of the client
// fetches it. Any thread may post; the web service hands the queue over on its own threads.
//
//   VoiceRelay::Post({.fromId = ada.id, .name = ada.name, .duration = 3});
#pragma once

#include <cstdint>
#include <string>

namespace kelm {

class HttpServer;

namespace VoiceRelay {

inline constexpr char kInboxPath[] = "/voice/inbox";

struct Message {
  uint64_t fromId = 0;
  std::string name;
  int vocation = 1;
  int sex = 1;
  uint32_t channel = 1;  // the room's channel, or 0 for a message to the player alone
  uint32_t parameter = 0;
  int duration = 1;
  std::string text;  // what the speech says in words
};

void Serve(HttpServer& http);
void Post(const Message& message);

}  // namespace VoiceRelay
}  // namespace kelm
