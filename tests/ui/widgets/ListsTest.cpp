// The views and containers, written as short elements and worked through the real input.
#include "engine/render/ClipArea.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollBar.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Errors.h"
#include "tests/support/Gestures.h"
#include "tests/support/ShortElements.h"
#include "ui/framework/parts/ScrollPointUI.h"
#include "ui/widgets/lists/NormalItemContainer.h"
#include "ui/widgets/lists/PageItemContainer.h"
#include "ui/widgets/lists/ScrollSelItemContainer.h"
#include "ui/widgets/lists/TableItemContainer.h"
#include "ui/widgets/lists/TreeItemContainer.h"
#include "ui/widgets/lists/TreeItemContainer2.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

// The cell that the lists under test are filled with. Its hooks are static because the lists make
// the cells themselves, so a test can set a hook before a cell exists.
class ProbeCell : public BaseItem {
 public:
  void BindData(const Any& data) override {
    BaseItem::BindData(data);
    // Called after the base has taken the data, so a hook sees a bound cell. It runs in the middle
    // of the list's filling, and a test may throw or show the list anew from here.
    onBind(*this);
  }
  void FirstSelectItem() override {
    // Tells an item that is chosen for the first time from one that is selected again when it
    // scrolls back into view.
    ++firstSelections;
    BaseItem::FirstSelectItem();
  }
  bool IsCanSelected() override { return m_Index != refused; }

  static inline Delegate<void(ProbeCell&)> onBind;
  static inline int firstSelections = 0;
  // The index that may not be selected; -1 matches no item.
  static inline int refused = -1;
};
COMPONENT(ProbeCell, BaseItem);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Item n holds the number n, so the numbers that the checks compare are also indices.
List<int> Numbers(int count) {
  List<int> numbers;
  for (int i = 0; i < count; ++i) numbers.Add(i);
  return numbers;
}

class Lists : public EngineTest {
 protected:
  Lists() {
    MountSandboxAssets();
    Node::Create("camera")->AddComponent<InterfaceCamera>();
  }

  // A container of 100 by 50 cells.
  template <class T = ListItemContainer>
  Ref<T> Make(const std::string& tag, const std::string& attributes, const std::string& inside = "") {
    // Fills in the element's tag twice, its attributes, and further elements that belong inside
    // it. The name It is how the container is found again.
    root = InstantiateElements(fmt::format(
        R"(<node><{0} name="It" {1}><cell size="100 50" with="ProbeCell"/>{2}</{0}></node>)", tag, attributes, inside));
    const Ref<T> container = root->FindChild("It")->GetComponent<T>();
    // Records the item's data, not the index that comes with it.
    container->m_selIndexRes += [this](int, const Any& data) { picked.Add(Cast<int>(data)); };
    view = root->GetComponentInChildren<sp2dUIGridView>();
    return container;
  }

  Ref<Node> Content() const { return root->FindInTree("Content"); }
  // From the upper left corner of the view.
  Vec2 At(float x, float down) const { return ScreenPointOf(*root->FindInTree("View"), {x, -down}); }
  void Tap(const Ref<BaseItem>& cell) { TapAt(ScreenPointOf(*cell->GetNode())); }
  // Empties the record as it reads it, so the next check sees only the picks made since.
  List<int> TakePicked() { return std::exchange(picked, {}); }

  List<int> InView() const {
    List<int> items;
    for (const auto& cell : root->GetComponentInChildren<CellView>()->CellsUsed()) {
      items.Add(Cast<BaseItem>(cell)->Data<int>());
    }
    return items;
  }
  // Reads the marks that are really shown, not the container's own idea of the selection. Sorted,
  // because the order of reused cells in the tree need not be that of the items.
  List<int> Marked() const {
    List<int> items;
    for (const Ref<BaseItem>& cell : Content()->GetComponentsInChildren<BaseItem>()) {
      if (cell->FindChild("SelectedMark")->IsActiveSelf()) items.Add(cell->Data<int>());
    }
    items.Sort();
    return items;
  }
  // The upper left corner of a cell, with y downwards.
  static Vec2 CornerOf(const Ref<BaseItem>& cell) {
    // A cell's position is its centre, so half of 100 by 50 is taken off.
    return Vec2(cell->GetNode()->LocalPosition()) * Vec2(1, -1) - Vec2(50, 25);
  }

  Ref<Node> root;
  Ref<sp2dUIGridView> view;
  List<int> picked;
};

TEST_F(Lists, ALongListKeepsAFewCellsWhereverItIsScrolled) {
  const auto list = Make("list", R"(size="230 120" columns="2" gap="10")");
  list->ShowItems(Numbers(10000));
  EXPECT_THAT(InView(), ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(CornerOf(list->getBaseItem(3)), Vec2(110, 60));
  EXPECT_EQ(view->ContentLength(), 300000);
  // A scroll that brings no line into view and takes none out binds no cell again.
  int binds = 0;
  ProbeCell::onBind = [&](ProbeCell&) { ++binds; };
  // A move of about 3 in a range of nearly 300000, too small to uncover another line.
  view->SetValue(0.00001f);
  EXPECT_THAT(InView(), ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(binds, 0);

  view->SetValue(1);
  EXPECT_THAT(InView(), ElementsAre(9996, 9997, 9998, 9999));
  EXPECT_FALSE(list->getBaseItem(3));

  view->showRowCount = 1;
  // A step of 0.001 moves by about 300, or five lines, so the view's content changes completely at
  // every step. The limit on children shows that cells are used again and not added.
  for (float value = 1; value > 0.9f; value -= 0.001f) view->SetValue(value);
  EXPECT_LE(Content()->ChildCount(), 8);

  list->ShowItems(Numbers(3));
  EXPECT_THAT(InView(), ElementsAre(0, 1, 2));
  EXPECT_EQ(Content()->GetComponentsInChildren<BaseItem>().Count(), 3);
}

// The thumb's share of the track is the share of the list in view: all of it before any data has come.
TEST_F(Lists, TheBarsThumbShowsHowMuchOfTheListIsInView) {
  const auto list = Make("list", R"(size="230 120" columns="2" gap="10")");
  const Ref<ScrollBar> bar = view->scrollBar;
  EXPECT_EQ(bar->Length(), 120);
  EXPECT_EQ(bar->ThumbLength(), 120) << "not shown yet";
  list->ShowItems(Numbers(10));
  // The track is 120 long and the view shows 120 of 5 * 60 = 300, so the thumb takes 120 * 120 /
  // 300 = 48.
  EXPECT_EQ(bar->ThumbLength(), 48) << "five lines of 60";
  list->ShowItems(Numbers(0));
  EXPECT_NEAR(bar->ThumbLength(), 120, 0.1);
}

// A tap on the empty end of the last line picks nothing; one on the item beside it picks that.
TEST_F(Lists, ATapBesideTheLastItemPicksNothing) {
  const auto list = Make("list", R"(size="230 120" columns="2" gap="10")");
  list->ShowItems(Numbers(3));
  RunFrames();
  // Item 2 stands alone in the second line, from 0 to 100 across and 60 to 110 down. At 160 across
  // the tap falls where a fourth item would be.
  TapAt(At(160, 85));
  EXPECT_THAT(TakePicked(), IsEmpty());
  TapAt(At(50, 85));
  EXPECT_THAT(TakePicked(), ElementsAre(2));
}

TEST_F(Lists, ShowScrollsToAnItemOrKeepsItsPlace) {
  const auto list = Make("list", R"(size="320 100" columns="3" gap="0" empty="Nothing")");
  list->selIndex = 7;
  list->ShowItems(Numbers(60));
  EXPECT_FLOAT_EQ(view->AxisOffset(), 100);
  EXPECT_EQ(list->selIndex, ItemContainer::kNone);
  list->selIndex = 60;
  list->ShowItems(Numbers(60));
  EXPECT_FLOAT_EQ(view->AxisOffset(), 0) << "an item past the end is no place to go";

  view->SetValue(0.5f);
  list->BindData(Numbers(120));
  list->Show();
  // Twice the items halve the value: 40 lines are 2000 long, and 0.25 of the range of 1900 is an
  // offset of 475. The shorter list of 90 then keeps that offset.
  EXPECT_FLOAT_EQ(view->Value(), 0.25f);
  list->ShowItems(Numbers(90));
  EXPECT_FLOAT_EQ(view->AxisOffset(), 475);
  list->ShowItems(Numbers(120));

  list->isScrollToEnd = true;
  list->Show();
  // The move to the end takes time, while the reset below takes effect at once.
  RunSeconds(0.5f);
  EXPECT_EQ(InView().Last(), 119);

  list->isScrollToEnd = false;
  list->isReset = true;
  list->Show();
  EXPECT_EQ(view->AxisOffset(), 0);

  // An empty list shows its notice and cannot be dragged.
  list->ShowItems(Numbers(0));
  EXPECT_THAT(InView(), IsEmpty());
  EXPECT_TRUE(list->noContentObj->IsActiveSelf());
  EXPECT_FALSE(view->allowTouchScrolling);
}

TEST_F(Lists, ASelectionFollowsClicksAndSurvivesScrolling) {
  const auto list = Make("list", R"(size="120 190" gap="0")");
  list->ShowNewItems(Numbers(30), 0);
  EXPECT_THAT(TakePicked(), ElementsAre(0));
  // Back in view, the item that the Show chose is selected again, not chosen anew.
  view->SetValue(1);
  view->SetValue(0);
  EXPECT_THAT(TakePicked(), ElementsAre(0));
  EXPECT_EQ(ProbeCell::firstSelections, 1);

  // Item 2 is picked, and the tap on the refused item 1 leaves both the record and the mark as
  // they were.
  Tap(list->getBaseItem(2));
  ProbeCell::refused = 1;
  Tap(list->getBaseItem(1));
  EXPECT_THAT(TakePicked(), ElementsAre(2));
  EXPECT_THAT(Marked(), ElementsAre(2));

  DragAcross(At(50, 180), At(50, 10));
  EXPECT_THAT(TakePicked(), IsEmpty());
  EXPECT_EQ(InView().First(), 3);
  view->SetValue(0);
  EXPECT_THAT(TakePicked(), ElementsAre(2));
  EXPECT_EQ(ProbeCell::firstSelections, 1);

  list->ShowNewItems(Numbers(2), ItemContainer::kNone);
  // Two items end at 100, so this tap lands below them and picks nothing.
  TapAt(At(50, 150));
  Tap(list->getBaseItem(0));
  EXPECT_THAT(TakePicked(), ElementsAre(0));
  EXPECT_EQ(list->clickSelIndex, ItemContainer::kNone);
}

TEST_F(Lists, CellsMayThrowOrShowTheListAnewWhileItFills) {
  const auto list = Make("list", R"(size="120 190" gap="0")");
  ProbeCell::onBind = [&](ProbeCell& cell) {
    // The new list has two items, so the test for more than two stops the hook from showing it
    // again and again.
    if (cell.m_Index == 2 && list->m_ItemDatas.Count() > 2) list->ShowItems(List<int>{7, 8});
  };
  list->ShowItems(Numbers(30));
  EXPECT_THAT(InView(), ElementsAre(7, 8));
  EXPECT_EQ(Content()->GetComponentsInChildren<BaseItem>().Count(), 2);
  // Also when the cell that shows it anew comes into view by a scroll: no cell of the old content stays in sight.
  ProbeCell::onBind = [&](ProbeCell& cell) {
    if (cell.m_Index >= 25 && list->m_ItemDatas.Count() > 2) list->ShowItems(List<int>{7, 8});
  };
  list->ShowItems(Numbers(30));
  view->SetValue(1);
  EXPECT_THAT(InView(), ElementsAre(7, 8));
  EXPECT_EQ(Content()->GetComponentsInChildren<BaseItem>().Count(), 2);

  ProbeCell::onBind = [](ProbeCell& cell) {
    if (cell.m_Index == 1) Fail("bad item");
  };
  list->ShowItems(Numbers(3));
  // A cell that throws is logged, and the cells around it are still filled.
  EXPECT_TRUE(Logged("bad item"));
  EXPECT_THAT(InView(), ElementsAre(0, 1, 2));

  // Without a condition each bind shows the list once more, which would go on for ever; the list
  // has to break off and say so.
  ProbeCell::onBind = [&] { list->Show(); };
  list->Show();
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("again and again")));

  ProbeCell::onBind = nullptr;
  list->ShowNewItems(Numbers(3));
  // Destroys the list from inside the tap that it is handling, so nothing after the callback may
  // rely on it.
  list->m_selIndexRes += [&] { root->Destroy(); };
  Tap(list->getBaseItem(1));
  EXPECT_FALSE(list);
}

TEST_F(Lists, AGradualFillEndsWithTheContentItWasFor) {
  const auto list = Make("list", R"(size="120 190" gap="0")", R"(<sp2dUIGridView updateMode="Async"/>)");
  list->ShowItems(Numbers(30));
  // An asynchronous fill makes no cell during ShowItems and then adds them over the frames. New
  // content must end the old fill, or its remaining items would appear beside the 5.
  EXPECT_THAT(InView(), IsEmpty());
  RunFrames(2);
  EXPECT_THAT(InView().Count(), testing::AllOf(testing::Ge(1), testing::Le(2)));
  list->ShowItems(List<int>{5});
  RunSeconds(1);
  EXPECT_THAT(InView(), ElementsAre(5));
}

TEST_F(Lists, ASplitStartsANewLine) {
  const auto list = Make("list", R"(size="460 200" columns="4" gap="10")", R"(<sp2dUIGridView splitSpacing="20"/>)");
  list->newLineIndex = 6;
  list->maxNumber = 40;
  list->ShowItems(Numbers(40));
  EXPECT_EQ(CornerOf(list->getBaseItem(5)), Vec2(110, 60));
  // Items 4 and 5 leave their line half full, and item 6 starts the next one: two lines of 60 plus
  // the split's 20 put it at 140.
  EXPECT_EQ(CornerOf(list->getBaseItem(6)), Vec2(0, 140));
  EXPECT_EQ(CornerOf(list->getBaseItem(9)), Vec2(330, 140));
  EXPECT_EQ(view->ContentLength(), 670) << "the last line, of two cells, is whole";

  // Scrolls to an offset of 150, where item 6 is partly cut off at the top but must still have its
  // cell.
  view->SetValue(150 / view->ScrollRange());
  EXPECT_TRUE(list->getBaseItem(6));
}

TEST_F(Lists, RowsTakeTheHeightThatTheirCellsAskFor) {
  const auto table = Make<TableItemContainer>("tablelist", R"(size="120 100" gap="0")");
  table->tableItemSizeDelegate = [](Ref<TableItemContainer>, int index) { return Vec2(100, index == 0 ? 40 : 80); };
  table->ShowItems(Numbers(10));
  // 40 + 9 * 80 = 760. In a view of 100 the first row ends at 40 and the second reaches past the
  // bottom.
  EXPECT_EQ(view->ContentLength(), 760);
  EXPECT_THAT(InView(), ElementsAre(0, 1));
  // Row 0 is in view, yet this container hands out no cell by index and logs the request.
  EXPECT_FALSE(table->getBaseItem(0));
  EXPECT_TRUE(Logged("no getBaseItem"));

  // The delegate gives a height beforehand, and the cell corrects it to 30 as it is bound. The
  // rows then start at 0, 30, 60 and 90, so four come into view where two did.
  ProbeCell::onBind = [&](ProbeCell& cell) { view->ModifyCellPositionByYAxisOneCol({100, 30}, cell.m_Index, 0); };
  table->Show();
  EXPECT_THAT(InView(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(CornerOf(Cast<BaseItem>(view->CellsUsed().Last())), Vec2(0, 90));

  ProbeCell::onBind = nullptr;
  table->isScrollToEnd = true;
  table->Show();
  EXPECT_EQ(InView().Last(), 9);
  // The tap has to find the last row by the corrected heights.
  TapAt(At(50, 90));
  EXPECT_THAT(picked, ElementsAre(9));
}

TEST_F(Lists, AReleaseSnapsToAPage) {
  Make("sidelist", R"(size="100 50" gap="0" paged="true")")->ShowItems(Numbers(6));
  const struct {
    float drag;
    int frames;
    int page;
  } cases[] = {{130, 20, 4}, {115, 20, 3}, {-15, 1, 1}, {-15, 20, 2}, {500, 20, 5}, {-500, 20, 0}};
  // Pages are 100 wide and each case starts from page 2, at offset 200. A positive drag moves the
  // pointer left. The nearest page does not always win: 130 leads on to page 4, while 115 stops at
  // 3. Speed counts too, as -15 in one frame turns back to page 1 and the same distance in 20
  // frames returns to 2. Long drags stop at the first and last page.
  for (const auto& [drag, frames, page] : cases) {
    view->SetCurrentPage(2, false);
    RunFrames();
    MouseDownAt(At(50, 25));
    MoveMouseTo(At(50 - drag, 25), frames);
    ReleaseMouse();
    RunSeconds(0.5f);
    EXPECT_EQ(view->CurrentPage(), page) << drag;
    EXPECT_NEAR(view->AxisOffset(), page * 100, 0.01) << drag;
  }

  // A part of a page counts as one more: 450 gives pages 0 to 4, while 400 ends exactly at page 3.
  for (const auto& [content, lastPage] : {std::pair{450, 4}, {400, 3}, {100, 0}}) {
    view->SetContentLength(content);
    EXPECT_EQ(view->MaxPage(), lastPage);
  }
  // A view shorter than one unit must still give a sensible page count.
  view->SetVisibleAreaLength(0.5f);
  EXPECT_EQ(view->MaxPage(), 0);
}

// A sideways list of two rows fills each column from the top.
TEST_F(Lists, ASidewaysListStacksTheCellsOfAColumn) {
  const auto list = Make("sidelist", R"(size="300 100" columns="2" gap="0")");
  list->ShowItems(Numbers(4));
  List<Vec2> corners;
  // Here columns is the number of cells stacked in a column, so four items take two columns and
  // leave the third of the view empty.
  for (int i = 0; i < 4; ++i) corners.Add(CornerOf(list->getBaseItem(i)));
  EXPECT_THAT(corners, testing::UnorderedElementsAre(Vec2(0, 0), Vec2(0, 50), Vec2(100, 0), Vec2(100, 50)));
}

TEST_F(Lists, PageButtonsTurnOnePageAtATime) {
  const auto list = Make("sidelist", R"(size="300 100" columns="2" gap="0" previous="#Back" next="#On")",
                         R"(<ListItemContainer isAutoPlace="false" rowItemCount="3"/>
                            <button id="Back" at="-300 0"/> <button id="On" at="300 0"/>)");
  // Three across and two down make 6 items a page, so 48 items fill pages 0 to 7.
  list->ShowItems(Numbers(48));
  EXPECT_FALSE(list->leftBtn->IsActiveSelf());
  const auto turn = [&](const Ref<Button>& button) {
    button->Click();
    // The page is read once the turn's animation is over.
    RunSeconds(0.5f);
    return view->CurrentPage();
  };
  EXPECT_EQ(turn(list->rightBtn), 1);
  EXPECT_EQ(list->getBaseItem(7)->position, (sp2dUIGridPos{0, 4}));
  EXPECT_EQ(list->getBaseItem(7)->Data<int>(), 7);
  for (int page = 2; page <= 7; ++page) EXPECT_EQ(turn(list->rightBtn), page);
  EXPECT_FALSE(list->rightBtn->IsActiveSelf());
  for (int page = 6; page >= 0; --page) EXPECT_EQ(turn(list->leftBtn), page);

  // Five items do not fill a page of six, so the list complains and offers no way on.
  list->ShowItems(Numbers(5));
  EXPECT_TRUE(Logged("A paged list needs whole pages"));
  EXPECT_FALSE(list->rightBtn->IsActiveSelf());
}

TEST_F(Lists, PageDotsFollowASwipe) {
  const auto list = Make("sidelist", R"(size="200 50" gap="0" dots="#Dots")", R"(
    <node id="Dots" with="ScrollPointUI">
      <icon id="tempObj"/> <icon id="topObj"/> <node id="itemContainer" with="UIGrid"/>
    </node>)");
  list->SelPageRetn += [&](int page) { picked.Add(page); };
  // Two items fit the width of 200, so 8 items make four pages and four dots, and item 4 is on
  // page 2.
  list->selIndex = 4;
  list->ShowItems(Numbers(8));
  EXPECT_EQ(root->FindInTree("itemContainer")->ChildCount(), 4);
  EXPECT_EQ(list->scrollPoint->lastIndex, 2);

  // Here picked holds page numbers. It is cleared so that only the swipe's own page change is
  // counted.
  picked.Clear();
  DragAcross(At(150, 25), At(50, 25));
  RunSeconds(0.5f);
  EXPECT_THAT(picked, ElementsAre(3));
  EXPECT_THAT(InView(), ElementsAre(6, 7));
}

TEST_F(Lists, AResizedListShowsAndTakesMore) {
  const auto list = Make("list", R"(size="120 90" gap="0")");
  // The view grows from 90 to four cells of 50, that is 200. The tap at 180 hits item 3, and the
  // one at 220 falls outside.
  list->SetViewLength(4, 10);
  list->ShowItems(Numbers(10));
  TapAt(At(50, 180));
  TapAt(At(50, 220));
  EXPECT_THAT(picked, ElementsAre(3));
  // The clip's top stays at -155 + 200 = 45, half of the old height of 90, so the list grows
  // downwards.
  EXPECT_EQ(root->GetComponentInChildren<ClipArea>()->rect, (Rect{-60, -155, 120, 200}));
}

TEST_F(Lists, HoldingStillIsOneLongPress) {
  Make("list", R"(size="120 190")", R"(<sp2dUIGridView isEdting="true"/>)")->ShowItems(Numbers(30));
  // Here picked holds rows. One press is reported while the button is held, and the last check
  // also covers the time after it: neither a longer wait nor a hold that began with a move of 6
  // may add another.
  view->cellLongPressDelegate += [&](Ref<sp2dUIGridView>, Ref<sp2dUIGridViewCell> cell) { picked.Add(cell->Row()); };
  MouseDownAt(At(50, 70));
  RunSeconds(1);
  EXPECT_THAT(TakePicked(), ElementsAre(1));
  MoveMouseTo(At(50, 20));
  ReleaseMouse();
  RunSeconds(3);

  MouseDownAt(At(50, 70));
  MoveMouseTo(At(56, 70));
  RunSeconds(1);
  EXPECT_THAT(TakePicked(), IsEmpty());
}

TEST_F(Lists, PlainItemsReuseTheirCellsInOrder) {
  const auto items = Make<NormalItemContainer>("items", R"(columns="2" gap="10")");
  items->ShowNewItems(Numbers(10), 2);
  // The cells left over from ten items are not handed out for seven, and ten items again need no
  // more than ten children. The selection of item 2 outlasts both changes.
  items->ShowItems(Numbers(7));
  EXPECT_FALSE(items->getBaseItem(7));
  EXPECT_EQ(Content()->GetComponentsInChildren<BaseItem>().Count(), 7);
  items->ShowItems(Numbers(10));
  EXPECT_EQ(Content()->ChildCount(), 10);
  EXPECT_EQ(CornerOf(items->getBaseItem(9)), Vec2(115, 245));
  EXPECT_THAT(Marked(), ElementsAre(2));

  items->getBaseItem(5)->SelectCell();
  ProbeCell::refused = 6;
  items->SetSelectItem(6);
  EXPECT_THAT(Marked(), ElementsAre(5));
  EXPECT_EQ(items->clickSelIndex, 5);
}

TEST_F(Lists, PagesRebuildOnlyTheSlotsWhoseKindChanges) {
  const auto pages = Make<PageItemContainer>("pages", R"(size="550 160" columns="5" rows="2")");
  const auto label = [&] { return pages->m_TxtObj->GetComponent<sp2dUILabel>()->GetText(); };
  // The same template twice gives two kinds that look alike, so that only the kind can be the
  // reason to rebuild a slot.
  pages->m_TemplateObjs.Add(pages->m_TemplateObjs[0]);
  // The index runs over the whole list, not the page: item 2 is of kind 1, but item 22, in the
  // same slot of the last page, is of kind 0.
  pages->getIndex = [](int index, const Any&) { return index == 2 ? 1 : 0; };
  pages->ShowItems(Numbers(23));
  // Already on the first page, so this changes nothing, as does the step to the right from the
  // last page below.
  pages->LeftBtnClick();
  EXPECT_EQ(label(), "1/3");
  EXPECT_FALSE(pages->m_TemplateObjs[0]->IsActiveSelf()) << "the cells' template stays hidden";

  const Ref<BaseItem> kept = pages->getBaseItem(1);
  const Ref<BaseItem> replaced = pages->getBaseItem(2);
  pages->toEndObjClick();
  pages->RightBtnClick();
  EXPECT_EQ(label(), "3/3");
  // Slot 1 keeps its kind, so its cell stays and takes item 21, while the cell of slot 2 is
  // destroyed and a new one put in its place at 2 * 110. Slot 3 has no item on a last page of
  // three.
  EXPECT_EQ(kept->Data<int>(), 21);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(pages->getBaseItem(2)->GetNode()->LocalPosition().x, 220);
  EXPECT_FALSE(pages->getBaseItem(3)->m_Data);
  kept->SelectCell();
  EXPECT_THAT(picked, ElementsAre(21));

  pages->ShowItems(Numbers(0));
  EXPECT_EQ(label(), "1/1");
}

TEST_F(Lists, AWheelSelectsWhatComesToRest) {
  const auto wheel = Make<ScrollSelItemContainer>("wheel", R"(size="100 150")");
  wheel->ShowNewItems(Numbers(5), 1);
  RunFrames();
  // The wheel shows three cells and selects the middle one. A drag of 105 is about two cells of
  // 50, which takes the selection from 1 to 3 and leaves item 0 out of view, where it cannot be
  // asked for.
  DragAcross(At(0, 60), At(0, -45));
  RunSeconds(0.5f);
  EXPECT_THAT(InView(), ElementsAre(2, 3, 4));
  EXPECT_EQ(wheel->clickSelIndex, 3);
  EXPECT_EQ(picked.Last(), 3);
  EXPECT_FALSE(wheel->getBaseItem(0));
  EXPECT_TRUE(Logged("dont support get hide Item"));
}

TEST_F(Lists, ALoopingWheelJumpsFromItsCopies) {
  const auto wheel = Make<ScrollSelItemContainer>("wheel", R"(size="100 150" loop="true")");
  const Ref<sp2dScrollSelView> loop = wheel->scrollSelView();
  // Starts from an empty wheel, so the loop has to be built when the items arrive.
  wheel->ShowItems(Numbers(0));
  wheel->ShowItems(Numbers(5));
  RunFrames();
  EXPECT_THAT(InView(), ElementsAre(4, 0, 1));
  EXPECT_EQ(wheel->getBaseItem(0)->GetNode()->LocalScale().x, 0.5f);

  // Page p shows item p - 1, with a copy of the last item on page 0 and one of the first on page
  // 6. Coming to a copy jumps to the real page of the same item: 0 to 5 and 6 to 1.
  for (const auto& [asked, reached, item] : {std::tuple{0, 5, 4}, {6, 1, 0}}) {
    loop->SetCurrentPage(asked, true);
    RunFrames();
    EXPECT_EQ(loop->CurrentPage(), reached);
    EXPECT_EQ(picked.Last(), item);
  }
}

// A grid of no cells to a line is a broken template: it says so and lays nothing out.
TEST_F(Lists, AGridOfNoColumnsSaysSoAndShowsNothing) {
  const auto list = Make("list", R"(size="230 120" columns="0")");
  list->ShowItems(Numbers(3));
  EXPECT_TRUE(Logged("perLine == 0"));
  EXPECT_THAT(InView(), IsEmpty());
  // Nor does it scroll to a chosen one.
  list->ShowNewItems(Numbers(3), 2);
  EXPECT_TRUE(Logged("perLine == 0"));
  EXPECT_THAT(InView(), IsEmpty());
}

TEST_F(Lists, ATreeOpensOneNodeAtATime) {
  const auto tree = Make<TreeItemContainer2>("tree", R"(size="120 400" gap="0")");
  // Node 0 has no children, and node n has 10n and 10n + 1, so a number in view tells whose child
  // it is.
  tree->treeNodeChildsDeg = [](int node) { return node == 0 ? List<Any>() : List<Any>{node * 10, node * 10 + 1}; };
  tree->ShowNewItems(Numbers(3));
  EXPECT_THAT(InView(), ElementsAre(0, 1, 2));

  Tap(tree->getBaseItem(1));
  EXPECT_THAT(InView(), ElementsAre(0, 1, 10, 11, 2));
  EXPECT_THAT(Marked(), ElementsAre(1, 10));
  // Cells are numbered as they stand, children included: cell 4 is node 2, and cell 3 is the
  // second child of node 1.
  EXPECT_EQ(tree->TreeNodeIndex(4), 2);
  EXPECT_EQ(tree->TreeChildIndex(3), 1);

  Tap(tree->getBaseItem(3));
  // Showing the same nodes anew keeps the open node and its chosen child.
  tree->ShowItems(Numbers(3));
  EXPECT_THAT(Marked(), ElementsAre(1, 11));
  Tap(tree->getBaseItem(2));
  EXPECT_THAT(InView(), ElementsAre(0, 1, 10, 11, 2)) << "the first child is a child, not a node";
  EXPECT_THAT(Marked(), ElementsAre(1, 10));

  // Cell 4 is node 2, whose opening closes node 1 and so moves it up to cell 2. The next tap there
  // closes it and clears the marks.
  Tap(tree->getBaseItem(4));
  EXPECT_THAT(InView(), ElementsAre(0, 1, 2, 20, 21));
  Tap(tree->getBaseItem(2));
  EXPECT_THAT(InView(), ElementsAre(0, 1, 2));
  EXPECT_THAT(Marked(), IsEmpty());

  // A node without children is chosen first, and the next node must still open and mark its first
  // child.
  Tap(tree->getBaseItem(0));
  Tap(tree->getBaseItem(1));
  EXPECT_THAT(Marked(), ElementsAre(1, 10));
}

TEST_F(Lists, ANodesContentIsLetInBelowIt) {
  root = InstantiateElements(R"(
    <node>
      <TreeItemContainer listItemContainer="#Nodes" contentItemContainer="#Leaves" cellSize="50" spaceSize="10"/>
      <items id="Nodes"><cell with="ProbeCell"/></items>
      <list id="Leaves" size="200 200" pivot="top"><cell with="ProbeCell"/></list>
    </node>)");
  const auto tree = root->GetComponent<TreeItemContainer>();
  tree->TreeSelShowContentRes = [](int index, const Any&) { return List<Any>{index * 10}; };
  tree->BindData(Boxed(Numbers(4)));
  tree->Show();
  RunFrames();
  tree->listItemContainer->SetSelectItem(1);

  List<float> heights;
  for (int i = 0; i < 4; ++i) heights.Add(tree->listItemContainer->getBaseItem(i)->GetNode()->LocalPosition().y);
  // Nodes stand 50 + 10 = 60 apart. Nodes 2 and 3 would be at -120 and -180, but the open content
  // pushes them down by 260, its own height of 200 and one more step of 60. Hung by its top at
  // -140, the content ends at -340, above node 2.
  EXPECT_THAT(heights, ElementsAre(0, -60, -380, -440));
  EXPECT_EQ(tree->contentItemContainer->GetNode()->LocalPosition().y, -140);
  EXPECT_THAT(InView(), ElementsAre(10));
}

}  // namespace
}  // namespace kelm
