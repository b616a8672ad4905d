// Declares reply handlers, in a feature's Replies.cpp. Each registers itself; the schema supplies the command.
//
//   namespace kelm::LogicNetHandle {
//
//   ON_REPLY(OnBagInfo, PackageInfoRet) { BagMgr::Inst().GetBagDataRet(reply); }
//
//   ON_REPLY(OnBagSort, PackageSortRet) {
//     if (Refused(reply.retcode())) return;
//     BagMgr::Inst().BagSortRet(reply);
//   }
//
// A handler is an ordinary function, `void OnBagSort(const PackageSortRet& reply)`. To keep the message, copy it.
#pragma once

#include "net/NetPackHandleRegist.h"
#include "net/Refusal.h"
#include "protocol/Commands.h"

#define ON_REPLY(Handler, Type) KELM_REPLY_HANDLER(ProtoBuf::Type::kReply, Handler, Type)

// For a message that several commands carry: ON_REPLY_TO(LOGIC_TO_CLIENT_END_BUFF_BAG, OnEndBuff, BuffBagDetailInfo).
#define ON_REPLY_TO(command, Handler, Type) KELM_REPLY_HANDLER(ServerToClientCmd::command, Handler, Type)

// For a command whose body is not read: ON_COMMAND(LOGIC_TO_CLIENT_ONSIGN, OnSign) {}
#define ON_COMMAND(command, Handler)                                                         \
  void Handler();                                                                            \
  static const bool kRegisters##Handler = ::kelm::NetPackHandleRegist::Declare(              \
      ServerToClientCmd::command, [](std::string_view, ::kelm::NetSession&) { Handler(); }); \
  void Handler()

// For a class whose own methods are handlers (see NetPackHandle::Regist):
//   HANDLER_SET(GuildTotemMgr) { GuildTotemMgr::Inst().RegistNetwork(handle); }
#define HANDLER_SET(Name)                                                                   \
  static void Regist##Name(::kelm::NetPackHandle& handle);                                  \
  static const bool kRegisters##Name = ::kelm::NetPackHandleRegist::Declare(&Regist##Name); \
  static void Regist##Name(::kelm::NetPackHandle& handle)

#define KELM_REPLY_HANDLER(command, Handler, Type)                                                         \
  void Handler(const ProtoBuf::Type& reply);                                                               \
  static const bool kRegisters##Handler = ::kelm::NetPackHandleRegist::Declare(                            \
      command, [](std::string_view body, ::kelm::NetSession&) { Handler(Decode<ProtoBuf::Type>(body)); }); \
  void Handler([[maybe_unused]] const ProtoBuf::Type& reply)
