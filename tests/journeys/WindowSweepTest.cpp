#include "tests/support/WindowSweep.h"

#include "base/Format.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "ui/framework/windows/WindowTable.h"

namespace kelm {
namespace {

// The ids that are swept by none of the rows below, and why. Every other id must have a window and a template.
struct LeftOut {
  WinID id;
  const char* why;
};
constexpr LeftOut kLeftOut[] = {
    {WinID::AlertBegin, "a marker between the bands, no window"},
    {WinID::SceneAlertBegin, "a marker between the bands, no window"},
    {WinID::UIFashion, "the window table gives it no window, and nothing opens it"},
    {WinID::Fame, "the window table gives it no window, and nothing opens it"},
    // Ids that the table names a template for, but whose windows the game never describes, so nothing opens them.
    {WinID::Notice, "the login's news is its notice; nothing opens this one"},
    {WinID::Pet, "the client keeps no pets"},
    {WinID::PetInfo, "the client keeps no pets"},
    {WinID::PetItemSelect, "the client keeps no pets"},
    {WinID::PetSkillTips, "the client keeps no pets, and no tip of a pet's skill is asked for"},
    {WinID::ActivityTips, "no tip of an activity is asked for"},
};

const LeftOut* LeftOutOf(WinID id) {
  const auto found = std::ranges::find(kLeftOut, id, &LeftOut::id);
  return found == std::end(kLeftOut) ? nullptr : found;
}

bool HasTemplate(WinID id) {
  const std::string path = WindowTable::PathOf(id);
  return !path.empty() && std::filesystem::exists(SourceFolder() / "sandbox/content" / (path + ".xml"));
}

List<WinID> WindowsWithTemplates() {
  List<WinID> ids;
  for (int id = 0; id < static_cast<int>(WinID::MAX); ++id) {
    if (!LeftOutOf(WinID(id)) && HasTemplate(WinID(id))) ids.Add(WinID(id));
  }
  return ids;
}

// A test for each, so that they run side by side and one failure hides no other.
const bool kRegistered = [] {
  for (const WinID id : WindowsWithTemplates()) {
    testing::RegisterTest("Sweep", Format("Windows/{0}", id).c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [id]() -> testing::Test* { return WindowSweep::Make(id); });
  }
  return true;
}();

TEST(Sweep, EveryIdIsSweptOrSaysWhyNot) {
  for (int number = 0; number < static_cast<int>(WinID::MAX); ++number) {
    const WinID id{number};
    if (const LeftOut* out = LeftOutOf(id)) {
      EXPECT_FALSE(HasTemplate(id)) << Format("{0}", id) << " has a window now, and should be swept: " << out->why;
    } else {
      EXPECT_TRUE(HasTemplate(id)) << Format("{0}", id) << " has no window's template and is not named as left out";
    }
  }
}

TEST(Sweep, WindowClassesAllHaveTemplates) {
  MountSandboxAssets();
  List<Ptr<Template>> templates;
  List<Ref<IWin>> placed;
  // These hold the windows that have no id.
  List<std::string> paths = {"UI/Start",
                             "UI/Prefab/SubPackageUI",
                             "UI/Prefab/Bag/BatchSell",
                             "UI/Prefab/Bag/BettleEquip",
                             "UI/Prefab/AttributePoints/UIAttributePoints",
                             "UI/Prefab/Guild/GuildShop"};
  for (const WinID id : WindowsWithTemplates()) paths.Add(std::string(WindowTable::PathOf(id)));
  for (const std::string& path : paths) {
    const Ref<Node> root = templates.Add(Assets::Load<Template>(path))->Root();
    placed.AddAll(root->GetComponentsInChildren<IWin>(Inactive::Include));
  }
  for (const ComponentType* type : ComponentType::All()) {
    if (!type->addTo || !type->DerivesFrom(typeid(IWin)) || type->name.starts_with("Test")) continue;
    EXPECT_TRUE(placed.Exists([&](const Ref<IWin>& window) { return type->describes(window.Get()); }))
        << type->name << " is in no window's template";
  }
}

}  // namespace
}  // namespace kelm
