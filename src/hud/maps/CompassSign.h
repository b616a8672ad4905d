// The compass's records on the big map: a numbered sign at each record on the map shown, which travels there when
// tapped.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace kelm {

class CompassItemData;
class NormalItemContainer;

class CompassSign : public Component {
 public:
  static constexpr char kLocateEffect[] = "efx250021";

  // The records of that map, in the compass's order.
  void Init(int mapId);
  // After the view has moved: the signs find their places again.
  void Refresh();
  void OnRecordChange(const Any& change);

  const List<Ptr<CompassItemData>>& Shown() const { return data; }

 private:
  void OnShown() override;

  Ref<NormalItemContainer> container;
  List<Ptr<CompassItemData>> data;
};

}  // namespace kelm
