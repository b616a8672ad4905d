// Hides and shows the loaded overlays along with the main screen. What each overlay itself wants is left as it is.
#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

class UIprefabMgr;

class UIprefabInst : public ISingleton<UIprefabInst> {
 public:
  void AddPrefabList(const Ref<UIprefabMgr>& prefab);
  // Only the use-item tips give way to a window.
  void HideUI();
  void HideAllUI();
  void ShowUI();

 private:
  List<Ref<UIprefabMgr>> prefabList;
};

}  // namespace kelm
