#include "config/ConfigMgr.h"
#include "config/tables/Animation.h"
#include "protocol/Character.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/SandboxPlots.h"
#include "sandbox/server/Script.h"

namespace kelm {

std::string SandboxPlots::SeenOnce() {
  std::string seen;
  for (const auto& row : ConfigMgr::Inst().AnimationAnimation.configs()) {
    seen += (seen.empty() ? "" : "-") + std::to_string(row->id) + ":1";
  }
  return seen;
}

namespace {

// The whole text each time: the last one received is the role's progress.
ANSWER(PlotSaveReq) {
  if (const Ptr<SandboxRole>& role = server.State<Accounts>().playing) role->info.set_strPlot(request.strSave());
}

}  // namespace
}  // namespace kelm
