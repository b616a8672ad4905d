// The window in which equipment is improved: eight pages side by side and the row of tabs that chooses one. It
// holds no enhancement logic of its own; it refuses pages that are still locked, and tells EquipMgr what the pages
// start from.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "ui/framework/IWin.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class BagItem;
class Button;
class EquipItem;
class Node;
class ToggleGroup;

// The pages, in the order of the tabs.
enum class EEquipType { EStrengthen, ERefine, EInlay, ERune, ERecycle, ECompose, EBag, EClear };

class EquipWinparam : public IWinParam {
 public:
  EEquipType equipType = EEquipType::EStrengthen;
  Ptr<EquipItem> equipItem;  // what the page starts from, or nothing
  Ptr<BagItem> bagItem;      // a gem to compose or inlay, or nothing
};

class EquipUI : public IWin {
 public:
  static constexpr int kPages = 8;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;
  void ReShow() override;

  // The tabs' handler: shows the chosen page, or goes back to the last one when its function is locked.
  void btnGroup_OnChange(const Ref<ToggleGroup>& group);

  int lastIndex = 1;

 private:
  void initContent();
  void Select(int index);
  // The bag page works only once the embedded bag is there; until then its tab is grey.
  bool HasBagPage() const;

  Ref<ToggleGroup> btnGroup;
  Ref<Button> closeBtn;
  Ref<Node> bgObj;
  Ref<Node> strengthenObj;
  Ref<Node> refineObj;
  Ref<Node> inlayObj;
  Ref<Node> runeObj;
  Ref<Node> recyleObj;
  Ref<Node> composeObj;
  Ref<Node> bag;
  Ref<Node> clearObj;
  List<Ref<Node>> contentObjs;
  // While the window opens, the piece it was opened for outlasts the pages that hide on the way to the chosen one.
  bool m_opening = false;
};

}  // namespace kelm
