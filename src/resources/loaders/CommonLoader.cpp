#include "resources/loaders/CommonLoader.h"

namespace kelm {

void CommonLoader::Destroy() {
  loadComplete = nullptr;
  BaseLoader::Destroy();
}

// The path is copied, since the listener may set another.
void CommonLoader::_OnLoadGetData(const Any& obj) { loadComplete(std::string(loadPath()), obj); }

}  // namespace kelm
