// The welfare window's page of seven-day sign-in: seven fixed rows and one claim for today.
#pragma once

#include "config/Row.h"
#include "engine/scene/Component.h"
#include "ui/framework/SBasePanel.h"

namespace kelm {

class BaseItemUi;
class Button;
class Node;
class PathMove;
class TextMesh;
class sp2dUILabel;
struct OperateJiangliConfig;

// A row of the seven-day and the cumulative sign-in pages: its caption, its reward, and whether it is signed or next.
class SignInDayItem : public Component {
 public:
  // Fills the caption and the reward, and shows the row signed, as the one to sign next (highlighted), or neither.
  void Init(int index, const Row<OperateJiangliConfig>& row, bool signed_, bool highlight);

  int Index = 0;

 private:
  Ref<sp2dUILabel> LDay;
  Ref<Node> Got;
  Ref<BaseItemUi> BItem;
  Ref<Node> Dark;
  Ref<PathMove> PathMoveEFF;
};

class SevenDaySignInItem : public SignInDayItem {
 public:
  void Init(int index, const Row<OperateJiangliConfig>& row);
};

class SevenDaySignInPanel : public SBasePanel {
 public:
  void GetEvent();

 protected:
  void InitComponent() override;

 private:
  Ref<sp2dUILabel> LDes;
  List<Ref<SevenDaySignInItem>> Items;
  Ref<Button> BGet;
  Ref<Node> LGet;
  Ref<Node> LGot;
  Ref<TextMesh> LDay;
  int ConditionId = 0;
};

}  // namespace kelm
