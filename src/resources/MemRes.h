// ResMgr's resident templates: what is loaded through here outlives scene changes, with one copy ready.
#pragma once

#include <string>

#include "base/Dict.h"
#include "engine/scene/Node.h"

namespace kelm {

class MemRes : public Object {
 public:
  void loadCache(const std::string& path, bool isPrioprity = false, bool ismem = true);
  void removeCache(const std::string& path);

  // A new copy, or nothing if the path is not here.
  Ref<Node> getCache(const std::string& path);
  // Destroys only what getCache has handed out.
  bool DestroyCache(const Ref<Node>& obj);

 private:
  void onLoadComplete(const std::string& path, const Any& resource);

  Dict<std::string, Ref<Node>> _mem;
  List<int> m_use;
};

}  // namespace kelm
