#include "config/TableFile.h"

#include "config/ConfigMgr.h"
#include "core/Log.h"
#include "engine/scene/Asset.h"
#include "resources/ResMgr.h"

namespace kelm {

void RequestTableFile(ABType kind, const std::string& path, std::function<void(std::optional<std::string_view>)> done) {
  ResMgr::Inst().Load(kind, path, [done = std::move(done)](const std::string& loadedPath, Any resource) {
    const Ptr<TextAsset> file = As<TextAsset>(resource);
    ResMgr::Inst().UnLoad(loadedPath, resource);
    if (!file) {
      Log::Error("The table file {0} is missing", loadedPath);
      ConfigMgr::Inst().NoteUnreadFile();
    }
    done(file ? std::optional<std::string_view>(file->text) : std::nullopt);
  });
}

}  // namespace kelm
