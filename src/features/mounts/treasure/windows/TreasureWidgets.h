// The small behaviours that follow the treasure hunt on the main screen: the icon that reopens the active map, the
// dig bar with its own dig button, the effect of a finished dig, and the preview's camera holder.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Any;
class CollectTimer;
class UIEffect;
class sp2dFilledSprite;

class TreasureMainUI : public Component {
 public:
  void TreasureClicked();

  Ref<Node> icon;

 private:
  void Update() override;
};

class TreasureItem : public Component {
 public:
  void RefreshItem(const Any& change);
  void CollectNotify(int state);
  void StartCollect();
  void InteruptEnd();
  void ClickItem();

  Ref<sp2dFilledSprite> progress;
  Ref<Node> show;
  float m_CdTime = 4.5f;
  Ref<CollectTimer> temp;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void Update() override;
};

class TreasureEffect : public Component {
 public:
  void RefreshBtn(const Any& change);

  Ref<UIEffect> effect;

 private:
  void OnShown() override;
  void OnHidden() override;
};

// Holds the camera of a treasure template; it does nothing itself.
class TreasureCurrent : public Component {
 public:
  Ref<Node> camera;
};

}  // namespace kelm
