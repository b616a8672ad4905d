// Runs Lua scripts that replace the game's methods. docs/scripts.md tells what a script can do.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kelm {

class ScriptRuntime {
 public:
  // The catalog that the build wrote beside this program.
  static std::filesystem::path CatalogPath();

  // Throws if this build cannot run scripts.
  ScriptRuntime();
  // Takes all overrides out again.
  ~ScriptRuntime();

  // A script that fails is logged, and leaves none of its overrides behind.
  bool Run(std::string_view source, const std::string& name);

 private:
  class Environment;
  std::unique_ptr<Environment> m_environment;
};

}  // namespace kelm
