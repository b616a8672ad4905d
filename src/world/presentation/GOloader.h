// Loads one model, and reports it once its animator can be driven.
#pragma once

#include "base/Delegate.h"
#include "resources/loaders/BaseLoader.h"

namespace kelm {

class FSMdisplay;
class GOloader;

// The model is empty if the load failed. The result is not used.
using LoadComplete = Delegate<bool(const Ref<GOloader>& loader, const Ref<Node>& model)>;

class GOloader : public BaseLoader {
 public:
  GOloader();

  // Two names of the loaded model's root.
  const Ref<Node>& loadGameObject() const { return m_model; }
  const Ref<Node>& loadTransform() const { return m_model; }

  void Destroy() override;

  LoadComplete loadComplete;
  Ptr<FSMdisplay> fsm;
  bool fsmcheck = true;  // A load completes only once the model's animator is ready.
  // Of the model's box collider.
  float sizex = 0;
  float sizey = 0;
  float sizez = 0;

 protected:
  bool _unload(const std::string& path, Any& obj, bool iscall) override;
  void _onsetSource(const Any& obj) override;
  void _OnLoadGetData(const Any& obj) override;
  // Runs before `loadComplete`. The model is empty if the load failed.
  virtual bool OnLoadComplete(const Ref<Node>& model);

 private:
  void _cbLoad();
  void SetSize(Vec3 size);

  Ref<Node> m_model;
};

}  // namespace kelm
