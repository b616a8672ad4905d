/*
 * Switches the holder nodes rather than the scripts, so each overlay's own visible flag is kept.
 * Overlays join the list when their template loads.
 */
#include "ui/framework/overlays/UIprefabInst.h"

#include "ui/framework/overlays/UIprefabData.h"

namespace kelm {

constexpr std::string_view kUseItemHolder = "UseItemTipsUI";

void UIprefabInst::AddPrefabList(const Ref<UIprefabMgr>& prefab) { prefabList.Add(prefab); }

void UIprefabInst::HideUI() {
  for (const Ref<UIprefabMgr>& overlay : prefabList) {
    // Compares the holder's name, which by default is the overlay's class name.
    if (overlay->parent->Name() == kUseItemHolder) overlay->parent->SetActive(false);
  }
}

void UIprefabInst::HideAllUI() {
  for (const Ref<UIprefabMgr>& overlay : prefabList) overlay->parent->SetActive(false);
}

void UIprefabInst::ShowUI() {
  for (const Ref<UIprefabMgr>& overlay : prefabList) overlay->parent->SetActive(true);
}

}  // namespace kelm
