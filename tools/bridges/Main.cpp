// kelm-bridges <src folder> <generated folder> <catalog> [compiler flags]
#include <clang/Frontend/CompilerInstance.h>
#include <clang/Frontend/FrontendAction.h>
#include <clang/Sema/SemaConsumer.h>
#include <clang/Tooling/Tooling.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "CatalogWriter.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;

// What reads, writes or deletes whichever file it is told to.
constexpr const char* kFileHandlers[] = {"base/",
                                         "resources/storage/",
                                         "resources/download/",
                                         "resources/bundles/",
                                         "resources/AbRecord.h",
                                         "world/scene/navigation/tools/"};

// Scripts see no files, processes or devices, so they see neither those nor the engine's lower folders.
std::optional<Origin> OriginOf(const std::string& header) {
  for (const char* hidden : kFileHandlers) {
    if (header.starts_with(hidden)) return std::nullopt;
  }
  if (header.starts_with("engine/")) {
    for (const char* folder : {"scene/", "toolkit/", "animation/", "physics/"}) {
      if (header.starts_with(std::string("engine/") + folder)) return Origin::Engine;
    }
    return std::nullopt;
  }
  return Origin::Game;
}

class Consumer : public clang::SemaConsumer {
 public:
  Consumer(const Headers& headers, std::string& catalog) : m_headers(headers), m_catalog(catalog) {}

  void InitializeSema(clang::Sema& sema) override { m_sema = &sema; }
  void HandleTranslationUnit(clang::ASTContext& ast) override {
    if (!ast.getDiagnostics().hasErrorOccurred()) m_catalog = DescribeProgram(*m_sema, m_headers);
  }

 private:
  const Headers& m_headers;
  std::string& m_catalog;
  clang::Sema* m_sema = nullptr;
};

class Action : public clang::ASTFrontendAction {
 public:
  Action(const Headers& headers, std::string& catalog) : m_headers(headers), m_catalog(catalog) {}

  std::unique_ptr<clang::ASTConsumer> CreateASTConsumer(clang::CompilerInstance& compiler, llvm::StringRef) override {
    compiler.getFrontendOpts().SkipFunctionBodies = true;
    return std::make_unique<Consumer>(m_headers, m_catalog);
  }

 private:
  const Headers& m_headers;
  std::string& m_catalog;
};

int Run(const std::vector<fs::path>& roots, const fs::path& output, std::vector<std::string> flags) {
  Headers headers;
  for (const fs::path& root : roots) {
    flags.push_back("-I" + root.string());
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const auto origin = OriginOf(entry.path().lexically_relative(root));
      if (origin && entry.path().extension() == ".h") headers[entry.path()] = *origin;
    }
  }
  std::string everything;
  for (const auto& [path, _] : headers) everything += "#include \"" + path + "\"\n";

  std::string catalog;
  if (!clang::tooling::runToolOnCodeWithArgs(std::make_unique<Action>(headers, catalog), everything, flags,
                                             "AllHeaders.cpp", "/usr/bin/clang++")) {
    return EXIT_FAILURE;
  }
  return std::ofstream(output) << catalog << std::flush ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kelm

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: kelm-bridges <src folder> <generated folder> <catalog> [compiler flags]\n";
    return EXIT_FAILURE;
  }
  return kelm::Run({argv[1], argv[2]}, argv[3], {argv + 4, argv + argc});
}
