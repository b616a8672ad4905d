// The goal panels of the instance scene panel, one per kind of goal. Each fills itself from the current instance's
// state and row when the scene panel asks it to.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class InstanceItem;
class InstanceSceneLeftTimeBaseUI;
class InstanceSceneWaveBaseUI;
class InstnaceBossKillLib;
class ItemContainer;
class ProgressBar;
class UITable;
class sp2dUILabel;

class InstanceSceneBaseUI : public Component {
 public:
  virtual void Show(int type);

 protected:
  void OnShown() override;
  // Its one code, SceneStar, asks nothing of the goal panels.
  void InstanceRetn(const Any& change);

  Ref<UITable> uiTableObj;
  Ptr<InstanceItem> item;
};

// The named bosses, each coloured once dead.
class InstanceSceneBossKillUI : public InstanceSceneBaseUI {
 public:
  InstanceSceneBossKillUI();
  void Show(int type) override;

 private:
  Ref<InstanceSceneLeftTimeBaseUI> timeObj;
  Ref<ItemContainer> bossItemContainer;
  const Ptr<InstnaceBossKillLib> lib;
};

// The monsters still alive.
class InstanceSceneAllKillUI : public InstanceSceneBaseUI {
 public:
  void Show(int type) override;

 private:
  Ref<InstanceSceneLeftTimeBaseUI> timeObj;
  Ref<sp2dUILabel> killMonsterObj;
};

// Bosses killed out of all, through the row's text.
class InstanceSceneAllBossKillUI : public InstanceSceneBaseUI {
 public:
  void Show(int type) override;

 private:
  Ref<InstanceSceneLeftTimeBaseUI> timeObj;
  Ref<sp2dUILabel> killMonsterObj;
};

// The defended object's health, as a bar and a percentage.
class InstanceSceneDefendUI : public InstanceSceneBaseUI {
 public:
  void Show(int type) override;

 private:
  Ref<InstanceSceneWaveBaseUI> waveObj;
  Ref<ProgressBar> hpObj;
  Ref<sp2dUILabel> txtObj;
};

// The monsters that got through.
class InstanceSceneTowerDefendUI : public InstanceSceneBaseUI {
 public:
  void Show(int type) override;

 private:
  Ref<InstanceSceneWaveBaseUI> waveObj;
  Ref<sp2dUILabel> skipMonsterObj;
};

}  // namespace kelm
