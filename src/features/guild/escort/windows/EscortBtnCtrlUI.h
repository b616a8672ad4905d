// The list of escort rows that the player may take, shared by the own and the guild list views, with a back button
// for presidents and vice-presidents.
#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "config/Row.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ItemContainer;
class UITable;
class sp2dUILabel;
struct GuildescortEscortConfig;

// One row's button.
class EscortBtnItemUI : public BaseItem {
 public:
  void BindData(const Any& data, int index) override;
  void btn_OnClick();

  Ref<Node> btn;
  Ref<sp2dUILabel> txtObj;
};

class EscortBtnCtrlUI : public Component {
 public:
  // 1 the own rows, 2 the guild rows: those of the player's camp and level, and of the guild's escort yard.
  void SetData(int escortType);
  void bgBtn_OnClick();
  void itemSelRes(int index, const Any& data);
  // Held once: an earlier copy goes first.
  void AddBackAction(const Delegate<void()>& action);
  void RemoveBackAction(const Delegate<void()>& action);

  Ref<Node> bgBtn;
  Ref<ItemContainer> ctrlItemContainer;
  Ref<UITable> tableObj;
  List<Delegate<void()>> retnCallback;
  Delegate<void(int)> selCallback;
  List<Row<GuildescortEscortConfig>> list;

 private:
  void OnCreated() override;
};

}  // namespace kelm
