// kelm-messages: turns the descriptor set that protoc makes of the schema into the message classes.
#include <fmt/core.h>
#include <google/protobuf/descriptor.pb.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/messages/Output.h"

namespace kelm::messages {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// An unchanged file keeps its time, so that a change to one topic rebuilds only what includes that topic.
void Update(const fs::path& path, const std::string& text) {
  if (Contents(path) == text) return;
  if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

Topics Load(const fs::path& path, google::protobuf::DescriptorPool& pool) {
  google::protobuf::FileDescriptorSet set;
  if (!set.ParseFromString(Contents(path)) || set.file().empty()) {
    throw std::runtime_error(path.string() + " is not a descriptor set");
  }
  Topics topics;
  for (const auto& description : set.file()) {
    const FileDescriptor* file = pool.BuildFile(description);
    if (!file) throw std::runtime_error("cannot load " + description.name());
    if (IsTopic(*file)) topics.push_back(file);
  }
  return topics;
}

void Generate(const fs::path& descriptors, const fs::path& folder) {
  google::protobuf::DescriptorPool pool;
  const Topics topics = Load(descriptors, pool);
  fs::create_directories(folder);
  for (const FileDescriptor* file : topics) {
    Update(folder / (TopicName(*file) + ".h"), TopicHeader(*file));
    Update(folder / (TopicName(*file) + ".cpp"), TopicSource(*file));
  }
  Update(folder / "Forward.h", ForwardHeader(topics));
  Update(folder / "CatalogTables.cpp", CatalogSource(topics));
}

}  // namespace
}  // namespace kelm::messages

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: kelm-messages <descriptor set> <output folder>\n");
    return 2;
  }
  try {
    kelm::messages::Generate(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "kelm-messages: {}\n", error.what());
    return 1;
  }
}
