// The badges of the main screen's two offers, the first top-up and today's gift: each shows its button while the
// offer has a gift not yet taken, and lights it while the server has said that a gift is ready. They start hidden
// and ask the server at once; its answer decides.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class PathMove;

class UIFirstRechargeNotification : public Component {
 public:
  void Init();
  // Shows or hides the button; shown, it lights while the offer has news.
  void InitView(bool show);
  void Notify();

  bool isopen = false;

 private:
  void OnCreated() override;

  Ref<PathMove> effect;
};

class UITodayLimitNotification : public Component {
 public:
  void Init();
  void InitView(bool show);
  void Notify();

  bool isopen = false;

 private:
  void OnCreated() override;

  Ref<PathMove> effect;
};

}  // namespace kelm
