// The start-up step that runs the downloaded script, if there is one and the right key has signed it.
#include "app/Game.h"
#include "app/ScriptKey.h"
#include "base/Signature.h"
#include "core/Log.h"
#include "engine/script/ScriptRuntime.h"
#include "resources/ABResMgr.h"
#include "resources/ResMgr.h"

namespace kelm {
namespace {

constexpr const char* kScriptPath = "Script/Patch";

void RunSigned(const std::string& package) {
  const auto source = Signature::Verify(package, GlobalSettings::scriptPublicKey);
  if (!source) return Log::Error("{0} is not signed with our key, or has been altered. It is not used.", kScriptPath);
  // Never destroyed: overridden methods may be called until the process ends.
  static auto& runtime = *new ScriptRuntime;
  runtime.Run(*source, kScriptPath);
}

}  // namespace

void Game::LoadScriptPackage() {
  if (GlobalSettings::scriptPublicKey.empty() || !ABResMgr::inst->findasset(kScriptPath)) return Init();
  const auto onLoaded = [this](const std::string&, const Any& package) {
    Guarded(kScriptPath, [&] { RunSigned(Cast<TextAsset>(package)->text); });
    Init();
  };
  ResMgr::Inst().Load(ABType::Excel, kScriptPath, {this, onLoaded});
}

}  // namespace kelm
