// A component that loads a template by path and hangs the copy under its node.
#pragma once

#include "engine/scene/Component.h"
#include "resources/loaders/CommonLoader.h"

namespace kelm {

class CommonLoaderScript : public Component {
 public:
  static constexpr int kParentsLayer = -1;

  // False if that path is the current one and `reload` is not set. An empty path releases what is shown.
  bool Load(const std::string& path, bool reload = false);
  bool Load();
  void ReLoad();
  void ClearLoad();

  const BaseLoader& loader() const { return m_loader; }

  std::string loadPath;
  int priority = 0;
  bool autoload = true;
  bool loadFast = false;
  bool unloadDestroy = false;  // The copy is destroyed when it is released, and released when this is destroyed.
  int layer = kParentsLayer;
  Ref<Node> grid;  // The copy's parent, if not this node.
  ResListenerCallBack loadCallBack;

 protected:
  virtual void OnAwake();

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  bool SetLoaderPath(const std::string& path, bool reload);
  void OnLoaded(const std::string& path, const Any& resource);
  void Place(const Ref<Node>& copy, const std::string& path);

  CommonLoader m_loader;
};

}  // namespace kelm
