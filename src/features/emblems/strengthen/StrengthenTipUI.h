// The strengthen guide (window 71): tabs of topics, a catalogue of sub-topics for the chosen tab, and the ways to
// grow stronger in the chosen sub-topic, each with a button that leads to its feature. Its content is the tables'.
#pragma once

#include "base/List.h"
#include "config/Row.h"
#include "ui/framework/IWin.h"

namespace kelm {

class ItemContainer;
class ToggleGroup;
struct StrongGuidanceConfig;
struct StrongStrongConfig;

class StrengthenTipUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;

  void OnCloseClicked();
  void ChangeTab(const Ref<ToggleGroup>& toggleGroup);
  void OnSelectCatalog(int index, const Any& data);
  // The sub-topics of a tab, numbered from 1, in table order.
  List<Row<StrongGuidanceConfig>> GetCatalog(int type);
  // The ways of a sub-topic, lowest level first.
  List<Row<StrongStrongConfig>> GetContent(int type);

 private:
  Ref<ToggleGroup> m_Topics;
  Ref<ItemContainer> ListCatalog;
  Ref<ItemContainer> ListContent;
  List<Row<StrongGuidanceConfig>> catalogConfig;
  List<Row<StrongStrongConfig>> contentConfig;
};

}  // namespace kelm
