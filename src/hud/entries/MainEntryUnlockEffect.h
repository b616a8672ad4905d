// The grid of the top menu: it lets new entries arrive one after another, and hosts the festivals' entries.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class MainDynamicEntry;

class MainEntryUnlockEffect : public Component {
 public:
  void AddEffect(const Ref<MainDynamicEntry>& entry);
  // Shows every waiting entry at once.
  void Stop();

  Ref<Node> AddMenu();
  void RemoveMenu(const Ref<Node>& menu);

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;
  void Update() override;
  void Reposition();

  Ref<Node> m_template;  // Of a festival's entry.
  List<Ref<MainDynamicEntry>> effects;
  Ref<MainDynamicEntry> curEffect;
  List<Ref<Node>> newMenus;
};

}  // namespace kelm
