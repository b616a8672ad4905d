#include <set>
#include <stdexcept>

#include "tools/messages/Code.h"
#include "tools/messages/Output.h"

namespace kelm::messages {
namespace {

// A switch from command to the place of its message in `all`.
void DefineLookup(Code& code, const Messages& all, const Direction& direction) {
  std::set<std::string> seen;
  code.Line("const MessageType* TypeOf({} command) {{", direction.enumeration);
  code.Line("  switch (command) {{");
  for (size_t i = 0; i < all.size(); ++i) {
    for (const std::string& command : CommandsOf(*all[i], direction)) {
      if (!seen.insert(command).second) throw std::runtime_error(command + " is named by two messages");
      code.Line("    case {}: return &kTypes[{}];", command, i);
    }
  }
  code.Line("    default: return nullptr;");
  code.Line("  }}");
  code.Line("}}");
}

}  // namespace

std::string ForwardHeader(const Topics& topics) {
  Code code;
  code.Line("#pragma once");
  code.Gap();
  code.Line("#include <cstdint>");
  code.Gap();
  code.Line("namespace ProtoBuf {{");
  code.Line("class Message;");
  for (const FileDescriptor* file : topics) {
    code.Gap();
    code.Line("// protocol/{}.h", TopicName(*file));
    for (int i = 0; i < file->enum_type_count(); ++i) code.Line("enum class {} : int32_t;", file->enum_type(i)->name());
    for (int i = 0; i < file->message_type_count(); ++i) code.Line("class {};", file->message_type(i)->name());
  }
  code.Line("}}  // namespace ProtoBuf");
  code.Gap();
  code.Line("using namespace ProtoBuf;");
  return code.Text();
}

std::string CatalogSource(const Topics& topics) {
  Code code;
  Messages all;
  code.Line("#include \"protocol/Catalog.h\"");
  for (const FileDescriptor* file : topics) {
    code.Line("#include \"protocol/{}.h\"", TopicName(*file));
    for (const Descriptor* message : AllMessages(*file)) all.push_back(message);
  }
  code.Gap();
  code.Line("namespace ProtoBuf {{");
  code.Line("template <class T> static Message* Create() {{ return new T(); }}");
  code.Line("static constexpr MessageType kTypes[] = {{");
  for (const Descriptor* message : all) code.Line("  {{\"{0}\", Create<{0}>}},", CppName(message->full_name()));
  code.Line("}};");
  code.Line("std::span<const MessageType> AllMessageTypes() {{ return kTypes; }}");
  DefineLookup(code, all, kRequest);
  DefineLookup(code, all, kReply);
  code.Line("}}  // namespace ProtoBuf");
  return code.Text();
}

}  // namespace kelm::messages
