// The window sweep's own checks, against a small window of the test's own, broken on purpose in one way at a time:
// each check has to name the fault it is there for, and none may find fault with the whole window.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <functional>

#include "base/Format.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "resources/ResMgr.h"
#include "tests/support/ShortElements.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/IWin.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/lists/BaseItem.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

struct SweptLine {
  std::string text;
};

class TestSweptLine : public BaseItem {
  void BindData(const Any& /*data*/) override { m_Text->SetText(Data<SweptLine>()->text); }

  Ref<sp2dUILabel> m_Text;
};
COMPONENT(TestSweptLine, BaseItem, FIELDS(m_Text));

// Two counts of the times it was shown, one in zeros and one in nines, which change as a clock would while the
// window is hidden; a steady note; and a list of three lines. A window that forgets its note while it is hidden is
// the fault that the look under another window is for.
class TestSweptUI : public IWin {
 public:
  bool forgetsItsNote = false;

 private:
  void Register() override {
    IWin::Register();
    ++m_shown;
    m_Clock->SetText(std::string(m_shown, '0'));
    m_Timer->SetText(std::string(m_shown, '9'));
    List<Ptr<SweptLine>> lines;
    for (const char* text : {"North gate", "Old mill", "Harbour"}) lines.Add(New<SweptLine>(SweptLine{text}));
    m_List->ShowNewItems(lines, 0);
  }
  void UnRegister() override {
    IWin::UnRegister();
    if (forgetsItsNote) m_Note->SetText("");
  }

  Ref<sp2dUILabel> m_Clock;
  Ref<sp2dUILabel> m_Timer;
  Ref<sp2dUILabel> m_Note;
  Ref<ItemContainer> m_List;
  int m_shown = 0;
};
COMPONENT(TestSweptUI, IWin, FIELDS(m_Clock, m_Timer, m_Note, m_List));

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A window with no template of its own, so that the photographs of this test take no other's name.
constexpr WinID kSwept = WinID::Pet;

constexpr const char* kWindow = R"(
<window name="Swept" size="560 380" title="Swept" active="false" with="TestSweptUI">
  <label id="m_Clock" size="300 28" at="0 120"/>
  <label id="m_Timer" size="300 28" at="0 88"/>
  <label id="m_Note" text="The roads are quiet" size="300 28" at="{0} 56"/>
  <list id="m_List" size="500 150" at="0 -70"><cell size="* 40" with="TestSweptLine"><label id="m_Text"/></cell></list>
</window>)";

class SweepChecks : public WindowSweep {
 protected:
  SweepChecks() : WindowSweep(kSwept) {}

  // The window, made afresh and shown, in place of the game's own under its id.
  Ref<Node> ShowSwept() {
    if (root) {
      player.Close(kSwept);
      root->Destroy();
    }
    root = InstantiateElements(Format(kWindow, noteX));
    root->GetComponent<TestSweptUI>()->forgetsItsNote = forgetsItsNote;
    root->SetParent(ResMgr::Inst().root());
    UIMgr::Inst().AddWinByOther(kSwept, root->GetComponent<IWin>());
    player.Open(kSwept);
    RunSeconds(0.6f);
    EXPECT_TRUE(player.Shows(kSwept));
    return root;
  }

  Ref<sp2dUILabel> Label(std::string_view name) { return root->FindInTree(name)->GetComponent<sp2dUILabel>(); }

  // What the checks report, which then fails nothing.
  static std::vector<std::string> Reported(const std::function<void()>& checks) {
    testing::TestPartResultArray results;
    {
      const testing::ScopedFakeTestPartResultReporter reporter(
          testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      checks();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) messages.emplace_back(results.GetTestPartResult(i).message());
    return messages;
  }

  std::vector<std::string> ReportedOnScreen() {
    RunFrames(2);
    return Reported([&] { ExpectWholeOnScreen("1280x720"); });
  }

  Ref<Node> root;
  int noteX = 0;  // from the middle of the window
  bool forgetsItsNote = false;

 private:
  Ptr<IWinParam> Prepare() override {
    ShowSwept();
    return nullptr;
  }
};

TEST_F(SweepChecks, EachFaultOfTheLookIsNamedAndAWholeWindowPasses) {
  EnterWorld();
  Screen::Resize(1280, 720);
  const float rightEdge = InterfaceCamera::ScreenExtents().Max().x;

  struct Case {
    const char* fault;
    std::function<void()> breakIt;
    const char* named;
  };
  const Case cases[] = {
      {"a note moved onto the clock",
       [&] { Label("m_Note")->GetNode()->SetLocalPosition(Label("m_Clock")->GetNode()->LocalPosition()); },
       "texts over one another at 1280x720"},
      {"a list emptied",
       [&] { root->FindInTree("m_List")->GetComponent<ItemContainer>()->ShowNewItems(List<Ptr<SweptLine>>(), 0); },
       "a list shows nothing at 1280x720"},
      {"a note moved across the screen's edge",
       [&] { Label("m_Note")->GetNode()->SetLocalX(rightEdge - root->LocalPosition().x); },
       "cut by the edge of the screen at 1280x720"},
      {"the window moved across the screen's edge", [&] { root->SetLocalX(rightEdge); },
       "reaches past the screen at 1280x720"},
  };

  ShowSwept();
  EXPECT_THAT(ReportedOnScreen(), IsEmpty()) << "the whole window";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.fault);
    ShowSwept();
    test.breakIt();
    EXPECT_THAT(ReportedOnScreen(), Contains(HasSubstr(test.named)));
  }

  // Texts that travel across the screen pass its edge on purpose; they may still not lie over one another.
  textTravels = true;
  ShowSwept();
  root->SetLocalX(rightEdge);
  EXPECT_THAT(ReportedOnScreen(), IsEmpty());
  Label("m_Note")->GetNode()->SetLocalPosition(Label("m_Clock")->GetNode()->LocalPosition());
  EXPECT_THAT(ReportedOnScreen(), ElementsAre(HasSubstr("texts over one another")));
}

TEST_F(SweepChecks, UnderAnotherWindowACountMayChangeButALostNoteIsNamed) {
  EnterWorld();
  ShowSwept();
  EXPECT_THAT(Reported([&] { ExpectSameUnderAnotherWindow(); }), IsEmpty());
  EXPECT_TRUE(player.Shows(kSwept)) << "it comes back";

  forgetsItsNote = true;
  ShowSwept();
  EXPECT_THAT(Reported([&] { ExpectSameUnderAnotherWindow(); }),
              ElementsAre(AllOf(HasSubstr("The roads are quiet"), HasSubstr("lost while another window hid it"))));
}

// The whole sweep photographs and looks at every size, and under another window: a note far to the right reaches
// past the common screen and the small one, which are as wide, and fits on the wide one; and it is lost while the
// window is hidden.
TEST_F(SweepChecks, TheWholeSweepLooksAtEachSizeAndUnderAnotherWindow) {
  noteX = 700;
  forgetsItsNote = true;
  const std::filesystem::path shots = SourceFolder() / "build/shots/windows";
  const auto pictures = {shots / Format("{0}.png", kSwept), shots / Format("{0}-854x480.png", kSwept),
                         shots / Format("{0}-1680x720.png", kSwept)};
  for (const auto& picture : pictures) std::filesystem::remove(picture);
  const std::vector<std::string> reported = Reported([&] { WindowSweep::TestBody(); });
  for (const auto& picture : pictures) EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
  EXPECT_THAT(reported, Contains(HasSubstr("lost while another window hid it")));
  EXPECT_THAT(reported, Contains(HasSubstr("reaches past the screen at 1280x720")));
  EXPECT_THAT(reported, Contains(HasSubstr("reaches past the screen at 854x480")));
  EXPECT_THAT(reported, Not(Contains(HasSubstr("1680x720"))));
}

}  // namespace
}  // namespace kelm
