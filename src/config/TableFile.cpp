#include "config/TableFile.h"

#include "config/ConfigMgr.h"
#include "core/Log.h"
#include "engine/scene/Asset.h"
#include "resources/ResMgr.h"

namespace kelm {
namespace {

// A file that is there but cannot be read or fetched is named, with the reason, by the bundles' own line.
bool SaidWhyBelow(errcode error) {
  return error == errcode::read_ab_failed || error == errcode::load_file_failed ||
         error == errcode::md5_verify_failed || error == errcode::save_file_failed;
}

}  // namespace

void RequestTableFile(ABType kind, const std::string& path, std::function<void(std::optional<std::string_view>)> done) {
  // A file that could not be had is asked for anew, so that a retry can fetch what the last attempt could not.
  const Ptr<LoadParams> earlier = ResMgr::Inst().getLoadData(path);
  if (earlier && earlier->state == LoadParams::EXECEND && earlier->error != errcode::none) {
    ResMgr::Inst().remLoadData(earlier);
  }
  ResMgr::Inst().Load(kind, path, [done = std::move(done)](const std::string& loadedPath, Any resource) {
    const Ptr<TextAsset> file = As<TextAsset>(resource);
    const Ptr<LoadParams> request = ResMgr::Inst().getLoadData(loadedPath);
    ResMgr::Inst().UnLoad(loadedPath, resource);
    if (!file) {
      if (!request || !SaidWhyBelow(request->error)) Log::Error("The table file {0} is missing", loadedPath);
      ConfigMgr::Inst().NoteUnreadFile();
    }
    done(file ? std::optional<std::string_view>(file->text) : std::nullopt);
  });
}

}  // namespace kelm
