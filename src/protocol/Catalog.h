// Every message class by name and by command, for code that handles messages without knowing their types.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "protocol/Commands.h"
#include "protocol/Message.h"

namespace ProtoBuf {

class MessageType {
 public:
  constexpr MessageType(const char* name, Message* (*create)()) : m_name(name), m_create(create) {}

  std::string_view Name() const { return m_name; }
  std::unique_ptr<Message> Create() const { return std::unique_ptr<Message>(m_create()); }

 private:
  const char* m_name;
  Message* (*m_create)();
};

std::span<const MessageType> AllMessageTypes();

// The class of a command's body, or null for a command that has none.
const MessageType* TypeOf(ClientToServerCmd command);
const MessageType* TypeOf(ServerToClientCmd command);

}  // namespace ProtoBuf
