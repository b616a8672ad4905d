// The sandbox's game-master commands, the way a player on a desktop makes the other players and the server act: a
// notice, a bot's message, a friend application. A feature declares its own verbs in its file of replies/:
//
//   GM_VERB(notice, "pushes the system notice of a Chat row") {
//     ...
//     return 0;  // the code that the answer carries
//   }
//
// The client sends "@verb,arg,..." typed into the chat as a command (1126); the answer is 956 with the verb's code.
#pragma once

#include <cstdint>
#include <string>

#include "base/List.h"

namespace kelm {

class SandboxServer;
class SandboxPeer;

namespace GmVerbs {

using Verb = uint32_t (*)(SandboxServer& server, SandboxPeer& client, const List<std::string>& args);

// For the initialisers of static variables, hence the result. A name declared twice stops the sandbox.
bool Declare(const std::string& name, const std::string& help, Verb verb);
// The verb's code; RET_GM_NOT_FIND for a verb that nobody declared. A verb that throws answers
// RET_GM_PRAMA_COUNT_ERROR, and is logged.
uint32_t Run(SandboxServer& server, SandboxPeer& client, const std::string& name, const List<std::string>& args);
// "name: help" of every verb, by name.
List<std::string> Help();

}  // namespace GmVerbs
}  // namespace kelm

#define GM_VERB(name, help)                                                                                      \
  static uint32_t GmVerb_##name(::kelm::SandboxServer&, ::kelm::SandboxPeer&, const ::kelm::List<std::string>&); \
  static const bool kDeclaresGmVerb_##name = ::kelm::GmVerbs::Declare(#name, help, GmVerb_##name);               \
  static uint32_t GmVerb_##name([[maybe_unused]] ::kelm::SandboxServer& server,                                  \
                                [[maybe_unused]] ::kelm::SandboxPeer& client,                                    \
                                [[maybe_unused]] const ::kelm::List<std::string>& args)
