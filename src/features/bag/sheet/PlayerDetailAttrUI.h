// A player's attributes in three fixed lists, primary, detailed and special: each line a coloured name and a value
// written as the attribute table says.
#pragma once

#include <array>
#include <string>

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace kelm {

class ItemContainer;
class PlayerProperty;
class ScrollArea;

class PlayerDetailAttrUI : public Component {
 public:
  void InitData(const Ptr<PlayerProperty>& property, bool isMainPlayer);
  void SetEnabled(bool shown);
  void SetUIData();
  std::string GetAttDesc(int attribute) const;

 private:
  void OnShown() override;
  void OnInfoUpdate(const Any& unused);
  void Fill(const Ref<ItemContainer>& table, std::span<const ProtoBuf::PlayerAttr> attributes) const;

  Ref<ItemContainer> baseTable;
  Ref<ItemContainer> detailTable;
  Ref<ItemContainer> specialTable;
  Ptr<PlayerProperty> property;
  bool isMainPlayer = false;
  Ref<ScrollArea> _scrollbar;
};

}  // namespace kelm
