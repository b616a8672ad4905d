// A row that lists the rewards of a destiny, reusing the cells it has made.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class BaseItemUi;
class UITable;

class CampSelectItem : public Component {
 public:
  void BindData(int destinyId);

  Ref<UITable> table;
  Ref<BaseItemUi> item;
  List<Ref<BaseItemUi>> items;

 private:
  void OnCreated() override;
};

}  // namespace kelm
