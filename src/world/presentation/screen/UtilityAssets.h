// Loads what the effects keep for the whole run, past the resource manager's counting.
#pragma once

#include <functional>
#include <string>

#include "base/Ptr.h"

namespace kelm {

class Asset;

namespace UtilityAssets {

enum class Turn { Queued, AtOnce };

// `use` is not called if the load fails.
void Load(const std::string& path, std::function<void(const Ptr<Asset>&)> use, Turn turn = Turn::Queued);
// Makes one copy of a template, which outlasts scenes.
void Install(const std::string& path, Turn turn = Turn::Queued);

}  // namespace UtilityAssets

}  // namespace kelm
