// What every generated message class is: a value that can be turned into the body of a frame and back.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/List.h"
#include "protocol/Maybe.h"

namespace ProtoBuf {

class WireReader;
class WireWriter;

// A body that cannot be read, or a message that cannot be written.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Message {
 public:
  virtual ~Message() = default;

  // "CreaturesCreateData::Player"
  virtual std::string_view TypeName() const = 0;

  // Throws WireError if an enumeration field holds a value that is not one of its constants.
  std::string Encode() const;
  // The same into a buffer that the caller reuses. What `body` held is replaced.
  void EncodeInto(std::string& body) const;
  // Reads `body` over what the message holds. Throws WireError.
  void MergeFrom(std::string_view body);

  // The raw bytes of fields that arrived with numbers we do not know. They are written again after the known ones.
  std::string_view unknown_fields() const;
  std::string& mutable_unknown_fields();

 protected:
  Message() = default;
  Message(const Message&) = default;
  Message(Message&&) = default;
  Message& operator=(const Message&) = default;
  Message& operator=(Message&&) = default;

 private:
  friend class WireReader;
  friend class WireWriter;

  // As they stand here, these serve a message without fields.
  virtual void Read(WireReader& in);
  virtual void Write(WireWriter& out) const;

  Maybe<std::string> m_unknownFields;
};

template <class T>
T Decode(std::string_view body) {
  T message;
  message.MergeFrom(body);
  return message;
}

}  // namespace ProtoBuf

// At global scope, so that inside `kelm` a class of the game wins over a message of the same name.
using namespace ProtoBuf;
