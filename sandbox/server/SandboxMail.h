// The playing role's mailbox as the server keeps it: every mail with its head, body, money and attachments, and the
// next id. Its first use puts a few letters in it, so that a new role has something to read.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/List.h"
#include "protocol/Chat.h"

namespace kelm {

class SandboxServer;

struct SandboxLetter {
  ProtoBuf::MailHead head;
  ProtoBuf::MailStrProto content;
  int32_t gold = 0;
  int32_t diamond = 0;
  List<ProtoBuf::ItemProtoInfo> items;
  // A trade mail's price, which only the server knows, and who gets the money.
  uint32_t sellType = 0;
  uint32_t sellNum = 0;
};

class SandboxMail {
 public:
  static SandboxMail& Of(SandboxServer& server);

  // Files a new letter under the next id, and tells the client at once when `announce` is set.
  SandboxLetter& Deliver(SandboxServer& server, SandboxLetter letter, bool announce = true);
  SandboxLetter* Find(uint32_t id);

  std::map<uint32_t, SandboxLetter> letters;  // by id
  uint32_t nextId = 1;
  bool welcomed = false;
};

}  // namespace kelm
