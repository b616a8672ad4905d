// Loads the model that stands in for missing ones, and keeps the effects of the player's profession in memory.
#pragma once

#include <string>
#include <string_view>

#include "base/Any.h"
#include "base/List.h"
#include "core/ISingleton.h"

namespace kelm {

class DefaultLogic : public ISingleton<DefaultLogic> {
 public:
  void init();
  // False if that has been done before and `redo` is not set.
  bool loadMemResCache(bool redo = false);

  // Monsters' effects are left out.
  void addCache(const std::string& path, bool isPriority);
  void addCaches(const List<std::string>& paths, bool isPriority);
  static bool autoUnLoad(std::string_view path);

 private:
  void onDefault(const std::string& path, const Any& resource);

  bool loadcache = false;
};

}  // namespace kelm
