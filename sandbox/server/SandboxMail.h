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

// A letter that one of the sandbox's people owes a role: the answer to a letter the role sent, due at a time of the
// server's clock.
struct SandboxOwedLetter {
  uint64_t roleId = 0;
  double due = 0;
  SandboxLetter letter;
};

// The answers owed, kept with the world, so that each comes whether its writer's connection lives on or not, and over
// a restart. Goods sold by a letter have left the bag by the time its answer is owed.
struct SandboxMailAnswers {
  // The role that plays is owed the letter in `seconds`.
  void Owe(SandboxServer& server, SandboxLetter letter, double seconds);
  // Files every letter that is due into its role's mailbox, and tells the role's client where it is in the world.
  void Settle(SandboxServer& server);

  List<SandboxOwedLetter> owed;
};

}  // namespace kelm
