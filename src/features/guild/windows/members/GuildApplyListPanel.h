// The applicant tab of the member page: the officer ticks applicants one by one or all at once and passes them,
// rejects the whole list, or narrows it by a name. The server judges every request.
#pragma once

#include <optional>
#include <string>

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace kelm {

class Button;
class ListItemContainer;

class GuildApplyListPanel : public Component {
 public:
  // One tick per shown row, all cleared whenever the list is bound.
  static inline List<bool> Flag;

  // Shows those applicants, or with none the guild's whole list.
  void Init(std::optional<List<ProtoBuf::UnionApplyProto>> filterList = std::nullopt);
  void Search(const std::string& name);
  void ClearList();
  void Show();
  void Hide();
  void Jurisdiction();

  void AllEvent();
  void CleanEvent();
  void AllowApplyEvent();
  void ApplyListEvent(int row, const Any& data);

  Ref<ListItemContainer> LIApply;
  Ref<Button> BAll;
  Ref<Button> BClean;
  Ref<Button> BAllow;

 private:
  List<ProtoBuf::UnionApplyProto> m_shown;
};

}  // namespace kelm
