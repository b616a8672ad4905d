// What the generator needs to know about the schema, in C++ terms: names, types, order and commands.
#pragma once

#include <google/protobuf/descriptor.h>

#include <string>
#include <vector>

namespace kelm::messages {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

using Messages = std::vector<const Descriptor*>;
using Topics = std::vector<const FileDescriptor*>;

// How a field is stored, which also decides its accessors and when it is written.
enum class Storage {
  Scalar,     // a number, bool or enumeration
  Text,       // an optional string: empty and unset are the same thing
  MaybeText,  // a required string or any bytes: written when set, even if empty
  Embedded,
  Repeated,
};

// One of the two message options that name commands.
struct Direction {
  const char* option;
  const char* enumeration;
  const char* constant;
};
inline constexpr Direction kRequest{"request", "ClientToServerCmd", "kRequest"};
inline constexpr Direction kReply{"reply", "ServerToClientCmd", "kReply"};

Storage StorageOf(const FieldDescriptor& field);
// The method of WireReader and WireWriter that handles one value: "UInt32", "Embedded".
std::string WireMethod(const FieldDescriptor& field);
// The constant of WireType that the field's tag holds.
std::string WireType(const FieldDescriptor& field);
// The C++ type of one value.
std::string ValueType(const FieldDescriptor& field);
// What a new message holds in a scalar field.
std::string InitialValue(const FieldDescriptor& field);

// "ProtoBuf.Outer.Inner" gives "Outer::Inner".
std::string CppName(const std::string& fullName);
// "Bag.proto" gives "Bag".
std::string TopicName(const FileDescriptor& file);
bool IsTopic(const FileDescriptor& file);

// The header of a topic leaves out what the topic imports with `import weak`, and only declares those classes.
bool IsWeakImport(const FileDescriptor& file, const FileDescriptor& imported);
bool IsOnlyDeclared(const FieldDescriptor& field);
// Such a class cannot be copied or destroyed in the header.
bool HoldsOnlyDeclared(const Descriptor& message);

// The messages declared directly in a file or message, each after those that it holds.
Messages InDefinitionOrder(const FileDescriptor& file);
Messages InDefinitionOrder(const Descriptor& outer);
// Nested ones included.
Messages AllMessages(const FileDescriptor& file);
std::vector<const EnumDescriptor*> AllEnums(const FileDescriptor& file);
std::vector<const FieldDescriptor*> FieldsByNumber(const Descriptor& message);

// The commands that carry a message, as "ClientToServerCmd::NAME".
std::vector<std::string> CommandsOf(const Descriptor& message, const Direction& direction);

}  // namespace kelm::messages
