/*
 * Checks that the design tables load alike from text files and from one combined asset, and that
 * loading still ends when files are absent, damaged or foreign. TableFiles generates a text file
 * for each table, packs the asset from those same texts, and Install publishes everything and
 * starts the resources from the resulting package. A test that wants a fault changes the files map
 * before Install, as later changes reach nothing. LoadTables then empties the tables, picks the
 * source and runs until loading ends, and Transcribe turns a table into text for comparison. The
 * tables belong to the ConfigMgr singleton and outlast a load, which is why they are emptied
 * first.
 */
#include <map>

#include "base/Text.h"
#include "config/ColumnVisitor.h"
#include "config/CombinedAsset.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Activereward.h"
#include "config/tables/Msg.h"
#include "core/GlobalSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GeneratedTables.h"
#include "tests/support/Resources.h"
#include "tools/pack/package/ContentStore.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRowsEach = 5;
// The key of the asset in TableFiles::files, with its capitals. Only the bundle's name is put in
// lower case.
constexpr const char* kAssetFile = "Config/txt/configMgr.bytes";

// Writes down every value that it is shown.
class Transcript final : public ColumnVisitor {
 public:
  void Int(const char* name, int& value) override { Note(name, value); }
  void Float(const char* name, float& value) override { Note(name, value); }
  void Bool(const char* name, bool& value) override { Note(name, value); }
  void Raw(const char* name, std::string& value) override { Note(name, value); }
  // Written just as a sparse one, so the two kinds leave the same transcript.
  void Array(const char* name, Elements& elements, int) override { Sparse(name, elements, 0); }

  // The count is noted first, so an empty array still leaves a line, such as "name=0". Elements
  // come back through this same visitor, which handles nested arrays too.
  void Sparse(const char* name, Elements& elements, int) override {
    Note(name, elements.Count());
    for (int i = 0; i < elements.Count(); ++i) elements.Visit(i, *this);
  }

  std::string text;

 private:
  void Note(const char* name, const auto& value) { text += fmt::format("{}={}\n", name, value); }
};

// The pointers are borrowed from ConfigMgr, so nobody may delete them.
std::vector<TableBase*> AllTables() {
  std::vector<TableBase*> tables;
  for (const auto& table : ConfigMgr::Inst().DesignTables()) tables.push_back(table.get());
  for (TableBase* table : ConfigMgr::Inst().Task.QuestTables()) tables.push_back(table);
  return tables;
}

// The visitor is given mutable references but never writes through them, so the table stays as it
// was.
std::string Transcribe(const TableBase& table) {
  Transcript transcript;
  table.VisitRows(transcript);
  return transcript.text;
}

// The files of a game whose every table has rows.
class TableFiles {
 public:
  TableFiles() {
    SimulateEngine();
    // The texts must exist before the asset, which is packed from them below. That is what makes
    // both ways of loading comparable.
    for (const TableBase* table : AllTables()) files[table->Info().file] = GenerateTableFile(table->Info(), kRowsEach);
    const ConfigTables packed;
    // Only the design tables are read for packing. The quest tables keep to their own text files.
    for (const auto& table : packed.DesignTables()) table->ReadFile(files[table->Info().file]);
    files[kAssetFile] = WriteCombinedAsset(packed);
  }

  void Install() const {
    ContentStore store(ScratchFolder() / "service");
    Release release;
    // Each file gets a bundle of its own, and inside it keeps its path as written.
    for (const auto& [path, contents] : files)
      release.list.files.Add(store.AddBundle(ToLower(path), {{path, {}, contents}}));
    store.Publish(release, "tables");
    store.WritePackage(release, "tables", ContentStore::Install::Full, "", ScratchFolder() / "package");
    StartResources(ScratchFolder() / "package");
  }

  std::map<std::string, std::string> files;
};

// Loading must end exactly once, and its progress never go back.
std::vector<float> LoadTables(bool fromText) {
  // Without this, rows left by an earlier load could pass for the result of this one.
  for (TableBase* table : AllTables()) table->Clear();
  int ends = 0;
  std::vector<float> progress;
  // A static setting that outlives the call, so each load sets it anew.
  ConfigMgr::isLoadTxt = fromText;
  ConfigMgr::Inst().InitConfigMgr([&](bool done, float value) {
    ends += done;
    progress.push_back(value);
  });
  if (!RunUntil([&] { return ends > 0; }, 60)) {
    ADD_FAILURE() << "the tables never finished loading";
    return progress;
  }
  // A few frames more, so that a second end would be caught.
  RunFrames(5);
  EXPECT_EQ(ends, 1);
  // Equal neighbours are allowed: 0.5, 0.5, 1 passes, while 0.5, 0.4 does not. The last value
  // exists, because an end was reported and each report adds one.
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 1);
  return progress;
}

TEST(Journey, Tables) {
  TableFiles().Install();
  LoadTables(true);
  // Kept as strings because the second load clears the very tables they were taken from.
  std::map<std::string, std::string> fromText;
  for (const TableBase* table : AllTables()) fromText[table->Info().name] = Transcribe(*table);
  // Keyed by name, so two tables sharing a name would also make this count fall short.
  EXPECT_EQ(fromText.size(), 253u);

  LoadTables(false);
  for (const TableBase* table : AllTables()) {
    EXPECT_EQ(table->RowCount(), kRowsEach) << table->Info().name;
    EXPECT_EQ(Transcribe(*table), fromText[table->Info().name]) << table->Info().name;
  }
}

TEST(TableLoading, TheSandboxLoadsAndASecondLoadEndsInsideTheRequest) {
  SimulateEngine();
  StartResources();
  GlobalSettings::logLevel = 3;  // information too
  std::vector<std::string> told;
  // Declared after told, and therefore destroyed before the vector it writes to.
  const LogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Info) told.emplace_back(line);
  });
  const std::vector<float> progress = LoadTables(false);
  EXPECT_THAT(told, testing::Contains("ConfigMgr Init Success"));
  EXPECT_TRUE(ConfigMgr::Inst().IsWhole());
  ASSERT_FALSE(progress.empty());
  EXPECT_LT(progress.front(), 0.5f) << "the combined asset's download is the bar's first half";
  ConfigMgr::Inst().Task.LoadAllComplete();
  EXPECT_GT(ConfigMgr::Inst().UiCommon.RowCount(), 0);

  int ends = 0;
  // No frame runs before the check, so the end has to be reported within the call itself. The
  // frames afterwards show that it isn't reported again.
  ConfigMgr::Inst().InitConfigMgr([&](bool done, float) { ends += done; });
  EXPECT_EQ(ends, 1);
  RunFrames(5);
  EXPECT_EQ(ends, 1);
}

TEST(TableLoading, FaultyTextFilesAreReportedAndTheRestStillLoads) {
  TableFiles game;
  game.files.erase("Config/txt/Item_item.txt");
  // Behind a byte order mark, row 2 has two cells where row 1 has four, key 1 comes twice, and row
  // 3 holds the byte FF, which UTF-8 never uses.
  game.files["Config/txt/Msg_msg.txt"] = "\xEF\xBB\xBFid\n1#a#first#\n2#narrow\n1#b#again#\n3#c#bro\xFFken#\n";
  game.Install();
  LoadTables(true);

  EXPECT_TRUE(Logged("asset not founded"));
  EXPECT_TRUE(Logged("The table file Config/txt/Item_item is missing"));
  EXPECT_TRUE(Logged("not valid UTF-8, fileName= Config/txt/Msg_msg.txt"));
  EXPECT_TRUE(Logged("A line of Config/txt/Msg_msg.txt has another number of cells than its first line (id 2)"));
  EXPECT_TRUE(Logged("look here MsgMsg Contain same key id = 1"));
  // Of two rows with the same key the earlier one stays, so "again" is dropped.
  EXPECT_EQ(ConfigMgr::GetMsgMsgCfg(1)->content, "first");
  // The bad byte becomes the replacement character and its row is kept.
  EXPECT_EQ(ConfigMgr::GetMsgMsgCfg(3)->content, "bro\uFFFDken");
  EXPECT_EQ(ConfigMgr::Inst().ItemItem.RowCount(), 0);
  EXPECT_EQ(ConfigMgr::Inst().UiCommon.RowCount(), kRowsEach);
  EXPECT_FALSE(ConfigMgr::Inst().IsWhole());
}

TEST(TableLoading, EndsWithoutTheCombinedAsset) {
  TableFiles game;
  game.files.erase(kAssetFile);
  game.Install();
  LoadTables(false);
  EXPECT_TRUE(Logged("asset not founded"));
  EXPECT_TRUE(Logged("The table file Config/txt/configMgr is missing"));
  // Task does not come out of the combined asset, so its rows arrive all the same.
  EXPECT_EQ(ConfigMgr::Inst().Task.RowCount(), kRowsEach);
  EXPECT_FALSE(ConfigMgr::Inst().IsWhole());
}

TEST(TableLoading, ATruncatedAssetLeavesEveryTableEmptyAndLoadingEnds) {
  TableFiles game;
  // A single byte short is enough: no table may keep rows, not even those packed ahead of the cut.
  game.files[kAssetFile].pop_back();
  game.Install();
  LoadTables(false);
  EXPECT_TRUE(Logged("Config/txt/configMgr is truncated"));
  for (const auto& table : ConfigMgr::Inst().DesignTables()) EXPECT_EQ(table->RowCount(), 0);
  EXPECT_FALSE(ConfigMgr::Inst().IsWhole());
  // The next load starts whole again.
  LoadTables(true);
  EXPECT_TRUE(ConfigMgr::Inst().IsWhole());
}

TEST(TableLoading, ForeignAssetsAreRefused) {
  const ConfigTables tables;
  const std::string good = WriteCombinedAsset(tables);
  std::string otherLayouts = good;
  otherLayouts[5] ^= 1;
  const std::pair<std::string, const char*> cases[] = {
      {otherLayouts, "was packed for other table layouts"},
      {"id#name\n1#x\n", "is not a table asset"},
      {good + "x", "is damaged"},
      {good.substr(0, 12) + "\xFF\xFF\xFF\xFF\x7F", "is truncated"},
  };
  for (const auto& [asset, complaint] : cases) {
    EXPECT_FALSE(ReadCombinedAsset(asset, tables));
    // Exactly one complaint per asset. Taking the errors each time keeps one case's message out of
    // the next.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint)));
  }
}

TEST(TableLoading, AStandaloneTableLoadsItsOwnFile) {
  TableFiles game;
  // Cells are parted by "#", so the comma stays inside rewardId and the row with key 20 reads
  // "1,2".
  game.files["Config/txt/Activereward_reward.txt"] = "activeScore#rewardId\n20#1,2\n";
  game.Install();
  ActiverewardRewardConfigTable rewards;
  // The temporary dies at the end of this statement with its load still under way, and the late
  // file must not disturb the table loaded next.
  ActiverewardRewardConfigTable().Load();  // gone before its file can arrive
  rewards.Load();
  ASSERT_TRUE(RunUntil([&] { return rewards.RowCount() > 0; }));
  EXPECT_EQ(rewards.GetData(20)->rewardId, "1,2");
}

}  // namespace
}  // namespace kelm
