#include "config/TableFile.h"

#include "core/Log.h"
#include "engine/scene/Asset.h"

namespace kelm {

void RequestTableFile(const std::string& path, std::function<void(std::optional<std::string_view>)> done) {
  const auto file = As<TextAsset>(Assets::Find(path));
  Assets::Forget(path);
  if (!file) Log::Error("The table file {0} is missing", path);
  done(file ? std::optional<std::string_view>(file->text) : std::nullopt);
}

}  // namespace kelm
