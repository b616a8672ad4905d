#include "tests/support/WindowSweep.h"

#include "base/Format.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "ui/framework/windows/WindowTable.h"

namespace kelm {
namespace {

List<WinID> WindowsWithTemplates() {
  List<WinID> ids;
  for (const WindowTable::Entry& entry : WindowTable::All()) {
    const std::string source = WindowTable::PathOf(entry.id) + ".xml";
    if (std::filesystem::exists(SourceFolder() / "sandbox/content" / source)) ids.Add(entry.id);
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
