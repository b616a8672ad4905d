/*
 * Keeps the builders by extension and the finishers in a list. Both fill up as objects at
 * namespace scope are constructed, and the packer reads them later.
 */
#include "tools/pack/core/ContentBuilder.h"

#include <map>

namespace kelm {
namespace {

// A local static exists from the first call, so builders can register whichever source file is
// initialised first.
std::map<std::string, const ContentBuilder*>& Builders() {
  static std::map<std::string, const ContentBuilder*> builders;
  return builders;
}

void Copy(PackJob& job) { job.Write(job.Source(), job.Read(job.Source())); }

const ContentBuilder kCopy({.extension = "", .build = &Copy});

}  // namespace

ContentBuilder::ContentBuilder(Rule rule, std::source_location where) : rule(std::move(rule)) {
  const std::string file = where.file_name();
  const size_t start = file.rfind("tools/pack/");
  // "/x/tools/pack/builders/a/B.cpp" gives "tools/pack/builders/a". Without that part in the path,
  // codeFolder stays empty.
  if (start != file.npos) codeFolder = std::filesystem::path(file.substr(start)).parent_path();
  // Stores the address, so a builder must stay where it is. A second one for an extension replaces
  // the first.
  Builders()[this->rule.extension] = this;
}

const ContentBuilder& ContentBuilder::For(const std::string& extension) {
  const auto found = Builders().find(extension);
  return found == Builders().end() ? kCopy : *found->second;
}

PackFinisher::PackFinisher(Function finish) { All().push_back(finish); }

std::vector<PackFinisher::Function>& PackFinisher::All() {
  static std::vector<Function> finishers;
  return finishers;
}

}  // namespace kelm
