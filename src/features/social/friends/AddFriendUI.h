// Search and recommendations: at most five recommended players, less those already asked, and a name search.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class ListItemContainer;
class SocialItem;
class TextInput;

class AddFriendUI : public Component {
 public:
  static constexpr int kShown = 5;

  void AddData();
  void SetData();
  void ShowData();
  void RefreshData(const Any& change);

  void Search();
  void Change();
  // The add button of a cell.
  void AddFriend(const Ref<Node>& button);
  void ClearInput();
  void Close();

 private:
  void OnShown() override;

  Ref<ListItemContainer> container;
  Ref<TextInput> input;
  List<Ptr<SocialItem>> datalists;
};

}  // namespace kelm
