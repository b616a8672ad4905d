// An overlay: interface that floats over the main screen and has no window id. It takes data at any time, and hands it
// to the script on its template once that has loaded.
//
//   class ComboInst : public UIprefabData<ComboInst, ComboScript> {
//    public:
//     void Add(int hits) { m_queue.Add(hits); SetActive(true); updateDataAndStatus(); }
//     static void TryClose();   // after every scene load
//    private:
//     void onUpdateData() override { script()->Show(std::exchange(m_queue, {})); }
//   };
//
//   OVERLAY(ComboInst, UIprefab::campFightComboPath);   // in the .cpp file; without it nothing is loaded
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "ui/framework/overlays/UIprefab.h"

namespace kelm {

class UIprefabMgr;

class UIPrefabScript : public Component {
 public:
  template <class T>
  Ref<T> data() const {
    return As<T>(mgr);
  }

  Ref<UIprefabMgr> mgr;
};

class UIprefabMgr : public Object {
 public:
  void _load(const std::string& path);
  // Shows or hides the script, and while it is shown hands it the data.
  virtual void updateDataAndStatus();
  virtual void SetActive(bool v);
  virtual void SetParent(const Ref<Node>& t);

  bool visible = false;
  Ref<Node> parent;  // Unless set beforehand, a holder that is named after the overlay's class.

 protected:
  virtual void LoadComplete(const Ref<Node>& loaded);
  virtual void onUpdateData();

  Ref<UIPrefabScript> m_script;

 private:
  void OnLoaded(const std::string& path, const Any& resource);

  std::string m_path;
};

template <class Self, class Script>
class UIprefabData : public UIprefabMgr {
 public:
  static Self& Inst() {
    static Self* const instance = new Self;
    return *instance;
  }

  // Nothing until the template has loaded.
  Ref<Script> script() const { return As<Script>(m_script); }
};

#define OVERLAY(Type, path)                     \
  const ::kelm::UIprefab::Entry k##Type##Entry( \
      path, []() -> UIprefabMgr& { return Type::Inst(); }, [] { Type::TryClose(); })

}  // namespace kelm
