// The password wheel: one wheel of the digits 0-9 for each place of the password.
#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ScrollSelItemContainer;
class sp2dUILabel;

class InstanceRoomPwdUI : public Component {
 public:
  using Confirmed = Delegate<void(const List<int32_t>&)>;

  // isCreatePwd shows the first title, else the second. The digits, when given, preset the wheels.
  void Show(bool isCreatePwd, const List<int32_t>* digits, Confirmed confirm, Delegate<void()> close = nullptr);
  void confirmBtn_OnClick();
  void closeBtn_OnClick();

  List<Ref<ScrollSelItemContainer>> contianers;
  List<Ref<Node>> typeObjs;

 private:
  List<int32_t> itemList;
  List<int32_t> m_list;  // handed to the confirm listener, reused
  Confirmed m_Lsn;
  Delegate<void()> m_CloseLsn;
};

// One digit of a wheel.
class InstanceRoomPwdItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;

  Ref<sp2dUILabel> numObj;
};

}  // namespace kelm
