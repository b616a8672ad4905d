// Resources for tests that do not boot the whole client.
#pragma once

#include <filesystem>

#include "resources/ResMgr.h"

namespace kelm {

// Makes ABResMgr and ResMgr ready to load the sandbox's packed content, without a server. ResMgr is ticked every frame
// for as long as no Game does that.
void StartResources();
void StartResources(const std::filesystem::path& package);

// Asks ResMgr, and runs frames until the answer has come: `As<Node>(LoadAndWait("Model/npc/guard"))`.
Any LoadAndWait(const std::string& path, ABType type = ABType::Prefab);

// Makes the client's package a copy of `package` whose URL list is `urls`. Before anything has been read from it.
void UsePackage(const std::filesystem::path& package, const std::string& urls);

}  // namespace kelm
