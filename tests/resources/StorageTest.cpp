#include <lzma.h>

#include <fstream>
#include <thread>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/Nrbf.h"
#include "base/Text.h"
#include "base/Zip.h"
#include "config/quests/TaskConfigTable.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "resources/AbRecord.h"
#include "resources/download/AFUnzipThreads.h"
#include "resources/storage/DigestCheck.h"
#include "resources/storage/JniStreamReader.h"
#include "resources/storage/MappedFile.h"
#include "resources/storage/ResFiles.h"
#include "resources/storage/ResLocations.h"
#include "resources/storage/VersionList.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedPhone.h"

namespace kelm {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kDigest = "900150983cd24fb0d6963f7d28e17f72";  // Of "abc".

std::string Int(int32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); }
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }
std::string Stream(const std::string& records) {
  return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0c" + Int(2) + Text("Any") + records + "\x0b";
}

// Written by hand from the format's description, with what our own writer never uses: a shared text, null members, a
// run of nulls and a record inside its array.
std::string ForeignList() {
  const std::string list = "\x05" + Int(1) + Text("ABResMgr+ab_vlist") + Int(2) + Text("files") + Text("version") +
                           "\x04\0"s + Text("ABResMgr+ab_infile[]") + Int(2) + "\x08" + Int(2) + "\x09" + Int(3) +
                           Int(1234);
  const std::string second =
      "\x01" + Int(5) + Int(4) + "\x06" + Int(9) + Text("b") + "\x09" + Int(7) + "\x0d\x02" + Int(20) + "\x00\x00\x00"s;
  const std::string first = "\x05" + Int(4) + Text("ABResMgr+ab_infile") + Int(8) + Text("name") + Text("md5") +
                            Text("assets") + Text("deps") + Text("size") + Text("prority") + Text("restype") +
                            Text("keep_inmemory_forevery") + "\x01\x01\x06\x06\0\0\0\0\x08\x02\x02\x02"s + Int(2) +
                            "\x06" + Int(6) + Text("a") + "\x06" + Int(7) + Text(kDigest) + "\x0a\x09" + Int(8) +
                            Int(10) + "\x03\x06\x01";
  const std::string files = "\x07" + Int(3) + "\0"s + Int(1) + Int(2) + "\x04" + Text("ABResMgr+ab_infile") + Int(2);
  return Stream(list + files + first + second + "\x11" + Int(8) + Int(1) + "\x09" + Int(9));
}

TEST(VersionList, ReadsAForeignStreamAndItsOwn) {
  const List<ab_infile> expected = {{"a", kDigest, {}, {"b"}, 10, 3, ab_restype::scene, 1}, {"b", kDigest, {}, {}, 20}};
  const auto list = ab_vlist::read(AsBytes(ForeignList()));
  EXPECT_EQ(list->version, 1234);
  EXPECT_EQ(list->files, expected);

  // Our own writing declares each member's type as the foreign writer does (the list's files as an array of records of
  // their class, the file's texts, lists and numbers), so that a reader that checks the types takes it too.
  const std::string written(AsText(list->Encode()));
  EXPECT_THAT(written, HasSubstr(Text("version") + "\x04\0"s + Text("ABResMgr+ab_infile[]") + Int(2) + "\x08"));
  EXPECT_THAT(written, HasSubstr(Text("keep_inmemory_forevery") + "\x01\x01\x06\x06\0\0\0\0\x08\x02\x02\x02"s));

  const std::string path = ScratchFolder() / "new/r.vlist";
  list->write(path);
  ResFiles::zipfile(path, path + ".zip");
  EXPECT_EQ(ab_vlist::read_from_zip(Files::Read(path + ".zip"))->files, expected);
  list->files.Add({.name = "a"});
  EXPECT_EQ(list->todict()["a"].size, 10);
  EXPECT_TRUE(Logged("twice"));

  ab_dp::write_zip({{"a", {"a", 7, kDigest}}}, path);
  EXPECT_EQ((*ab_dp::read_from_zip(path))["a"].size, 7);
  EXPECT_FALSE(ab_vlist::read_from_zip(Files::Read(path)));
}

// A list read again from the same bytes is the same, but each reader's own: what one changes, the next does not see.
// Other bytes are decoded afresh, a damaged copy of the last ones too.
TEST(VersionList, EachReadGivesAListOfItsOwn) {
  const std::string foreign = ForeignList();
  const auto first = ab_vlist::read(AsBytes(foreign));
  first->files.Add({.name = "c"});
  first->version = 1;
  const auto second = ab_vlist::read(AsBytes(foreign));
  ASSERT_TRUE(second);
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_EQ(second->version, 1234);
  EXPECT_EQ(second->files.Count(), 2);

  ab_vlist other{{{"z", kDigest}}, 77};
  const std::vector<uint8_t> otherBytes = other.Encode();
  EXPECT_EQ(ab_vlist::read(otherBytes)->version, 77);
  EXPECT_EQ(ab_vlist::read(AsBytes(foreign))->files.First().name, "a");
  std::vector<uint8_t> damaged = otherBytes;
  damaged.pop_back();
  EXPECT_EQ(ab_vlist::read(otherBytes)->files.First().name, "z");
  EXPECT_FALSE(ab_vlist::read(damaged));
  EXPECT_TRUE(Logged("version list"));
  EXPECT_FALSE(ab_vlist::read(ByteSpan()));
  EXPECT_TRUE(Logged("version list"));
}

TEST(VersionList, RefusesHostileStreams) {
  const std::string whole = ForeignList();
  std::vector<std::string> streams = {
      Stream("\x11" + Int(1) + Int(INT32_MAX) + "\x0e" + Int(INT32_MAX)),
      Stream("\x11" + Int(1) + Int(-1)),
      // More nulls than the array has places, in a short run and a long one.
      Stream("\x11" + Int(1) + Int(2) + "\x0d\x03"),
      Stream("\x11" + Int(1) + Int(2) + "\x0e" + Int(1'000'000)),
      Stream("\x10" + Int(1) + Int(1) + "\x09" + Int(1)),
      Stream("\x10" + Int(1) + Int(1) + "\x09" + Int(77)),
      Stream("\x05" + Int(1) + Text("Launcher") + Int(0) + Int(2)),
  };
  for (size_t length = 0; length < whole.size(); ++length) streams.push_back(whole.substr(0, length));
  for (const std::string& stream : streams) {
    EXPECT_THROW(Nrbf::Read(AsBytes(stream), {"ABResMgr+ab_vlist", "ABResMgr+ab_infile"}), Fault);
  }
  // An array or a record that holds itself is refused for its depth, long before it could use up the stack or the
  // budget.
  const std::string selfHeld[] = {
      Stream("\x10" + Int(1) + Int(1) + "\x09" + Int(1)),
      Stream("\x05" + Int(1) + Text("Loop") + Int(1) + Text("next") + "\x04" + Text("Loop") + Int(2) + Int(2) + "\x09" +
             Int(1)),
  };
  for (const std::string& stream : selfHeld) {
    EXPECT_THAT([&] { Nrbf::Read(AsBytes(stream), {"Loop"}); }, ThrowsMessage<Fault>(HasSubstr("nested too deeply")));
  }

  // A chain of arrays, each holding the next by reference, is refused once deeper than any list the client stores.
  std::string chain;
  for (int id = 1; id <= 40; ++id) chain += "\x10" + Int(id) + Int(1) + "\x09" + Int(id + 1);
  chain += "\x10" + Int(41) + Int(0);
  EXPECT_THAT([&] { Nrbf::Read(AsBytes(Stream(chain)), {"ABResMgr+ab_vlist", "ABResMgr+ab_infile"}); },
              ThrowsMessage<Fault>(HasSubstr("nested too deeply")));
  // So is a chain of arrays each holding the next in its place, while it is read: one deep enough to use up the stack.
  std::string nested;
  for (int id = 1; id <= 200'000; ++id) nested += "\x10" + Int(id) + Int(1);
  EXPECT_THAT([&] { Nrbf::Read(AsBytes(Stream(nested)), {"ABResMgr+ab_vlist", "ABResMgr+ab_infile"}); },
              ThrowsMessage<Fault>(HasSubstr("nested too deeply")));
}

// A stored value is read as a record only where it is one, and of the class asked for.
TEST(VersionList, AStoredValueIsARecordOnlyOfItsOwnClass) {
  const Nrbf::Value list{Nrbf::Record{.className = "ABResMgr+ab_vlist"}};
  EXPECT_EQ(list.AsRecord("ABResMgr+ab_vlist").className, "ABResMgr+ab_vlist");
  EXPECT_THROW(list.AsRecord("ABResMgr+ab_infile"), Fault);
  EXPECT_THROW(Nrbf::Value{int32_t{7}}.AsRecord("ABResMgr+ab_vlist"), Fault);
  EXPECT_THROW(Nrbf::Value{}.AsRecord("ABResMgr+ab_vlist"), Fault);
}

// A file is checked once in a run: a sound one is not read again for its digest, unless it is replaced or cut.
TEST(DigestCheck, TrustsAFileOnceUntilItChanges) {
  const std::string path = (ScratchFolder() / "bundle").string();
  Files::WriteAtomically(path, "sound bytes");
  const std::string sound = Md5("sound bytes");
  EXPECT_THROW(DigestCheck::Require(path, AsBytes("other bytes"), sound), DamagedBundle);
  DigestCheck::Require(path, AsBytes("sound bytes"), sound);
  EXPECT_NO_THROW(DigestCheck::Require(path, AsBytes("other bytes"), sound));

  Files::WriteAtomically(path, "sound bytes, longer");
  EXPECT_THROW(DigestCheck::Require(path, AsBytes("sound bytes, longer"), sound), DamagedBundle);
  // What was checked as it was written needs no second look.
  DigestCheck::Vouch(path, Md5("sound bytes, longer"));
  EXPECT_NO_THROW(DigestCheck::Require(path, AsBytes("other bytes, longer"), Md5("sound bytes, longer")));
}

TEST(Zip, HasOneUndatedEntryAndNoticesDamage) {
  std::string text;
  for (int i = 0; i < 40'000; ++i) text += std::to_string(i);
  std::vector<uint8_t> archive = ZipOne(AsBytes(text));
  EXPECT_EQ(AsText(archive).substr(8, 6), "\x08\0\0\0\0\0"sv) << "deflated, without a date";
  EXPECT_EQ(AsText(archive).substr(26, 5), "\x01\0\0\0n"sv) << "named n, without extensions";
  EXPECT_EQ(AsText(UnzipFirst(archive)), text);
  EXPECT_TRUE(UnzipFirst(ZipOne({})).empty());
  archive[archive.size() / 2] ^= 1;
  EXPECT_EQ(ResFiles::unzip2file(archive, ScratchFolder() / "out"), 1);
}

TEST(ResLocations, NamesAssetsAndLines) {
  EXPECT_EQ(Md5("abc"), kDigest);
  EXPECT_EQ(ResLocations::to_kelm_respath("Assets\\RootRes\\UI\\Bag.Main.XML"), "ui/bag.main");
  EXPECT_EQ(ResLocations::to_kelm_respath("assets/rootres/maps/Town.scene"), "town");
  EXPECT_EQ(ResLocations::to_kelm_respath(".hidden"), ".hidden");
  EXPECT_THAT(ResLocations::SplitLines("a\r\nb\rc\nd\n"), ElementsAre("a", "b", "c", "d", ""));
  EXPECT_FALSE(ResLocations::ncf_read_line(ncf_line_type::nlt_firstres_pkg, "0\n1\n2\n3\n4"));
}

TEST(ResLocations, AndroidReadsItsPackageThroughTheActivity) {
  const auto phone = ScriptedPhone::Install(PlatformKind::Android);
  phone->Answer("getRomPath", "/data/base.apk");
  EXPECT_EQ(ResLocations::to_www_path(ResLocations::romdir()), "jar:file:///data/base.apk!/assets");

  List<NativeValue> pieces = {"ab"s, ""s, "c"s, int64_t{-1}};
  phone->On("stream_read2", [&](const NativeCall&) { return pieces.RemoveAt(0); });
  JniStreamReader::create();
  EXPECT_EQ(JniStreamReader::read_file("r.vlist"), "abc");
  EXPECT_EQ(phone->CallsOf("stream_close").size(), 1u);
}

std::vector<uint8_t> Lzma(const std::string& text) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, 0);
  lzma_stream stream = LZMA_STREAM_INIT;
  EXPECT_EQ(lzma_alone_encoder(&stream, &options), LZMA_OK);
  std::vector<uint8_t> packed(text.size() + 100);
  stream.next_in = AsBytes(text).data();
  stream.avail_in = text.size();
  stream.next_out = packed.data();
  stream.avail_out = packed.size();
  EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
  packed.resize(stream.total_out);
  lzma_end(&stream);
  EXPECT_THROW(DecodeLzma(packed), Fault) << "the encoder states no size";
  const uint64_t size = text.size();
  std::memcpy(&packed[5], &size, sizeof size);
  return packed;
}

// A payload may state up to 1 GiB; one byte more is refused before anything is set aside for it.
TEST(Zip, AnLzmaPayloadStatesAtMostOneGibibyte) {
  const auto stating = [](uint64_t size) {
    std::vector<uint8_t> packed = Lzma("x");
    std::memcpy(&packed[5], &size, sizeof size);
    return packed;
  };
  const uint64_t limit = uint64_t{1} << 30;
  EXPECT_THAT([&] { DecodeLzma(stating(limit + 1)); }, ThrowsMessage<Fault>(HasSubstr("states no usable size")));
  EXPECT_THAT([&] { DecodeLzma(stating(limit)); }, ThrowsMessage<Fault>(HasSubstr("damaged")));
}

TEST(UnpackThreads, WriteEveryTaskAndRetryOneThatFailed) {
  const auto path = [](int number) { return (ScratchFolder() / std::to_string(number)).string(); };
  const std::vector<uint8_t> packed = Lzma("unpacked");
  std::filesystem::create_directories(path(0) + ".tmp");
  std::atomic<bool> failed = false;
  const LogSink sink([&](LogLevel, std::string_view) { failed = true; });
  AFUnzipThreads::open();
  AFUnzipThreads::add_task({path(0), packed});
  while (!failed) std::this_thread::yield();
  EXPECT_EQ(AFUnzipThreads::remain_count(), 1);
  EXPECT_FALSE(AFUnzipThreads::all_cmpt());

  std::filesystem::remove(path(0) + ".tmp");
  for (int i = 1; i < 1200; ++i) AFUnzipThreads::add_task({path(i), packed});
  AFUnzipThreads::close();
  for (int i = 0; i < 1200; ++i) ASSERT_EQ(Files::TryReadText(path(i)), "unpacked") << i;
  EXPECT_TRUE(Logged("cannot write"));
}

TEST(AbRecord, SizesWhatIsTouchedAndListed) {
  AbRecord::projectRoot = AbRecord::shareRoot = ScratchFolder();
  const ab_vlist list{{{"aaa", kDigest, {"x/rootres/hero.xml"}, {"bbb"}, 1},
                       {"bbb", kDigest, {}, {"aaa", "gone"}, 10},
                       {"ccc", kDigest, {"x/rootres/boar.xml", "x/rootres/ox.xml"}, {}, 100}}};
  list.write(AbRecord::shareRoot + "/android/ab/r.vlist");
  EXPECT_TRUE(AbRecord::on_touch_rootres("Hero"));
  AbRecord::Begin();
  EXPECT_TRUE(AbRecord::on_touch_rootres("Config/txt/item"));
  EXPECT_FALSE(AbRecord::on_touch_rootres("Hero"));
  EXPECT_TRUE(AbRecord::on_touch_rootres("hero"));
  AbRecord::on_touch_rootres("ox");
  EXPECT_EQ(AbRecord::inst->first_pkg_size, 11);

  AbRecord::SetAsset2FirtPkg("Hero", 1);
  Files::WriteAtomically(ScratchFolder() / AbRecord::FirstPKGResManifestFileAdd(1), "BOAR\r\n");
  EXPECT_EQ(AbRecord::read(1), 111);
  Files::WriteAtomically(ScratchFolder() / AbRecord::FirstPKGResManifestFileRmv(1), "hero");
  EXPECT_EQ(AbRecord::read(1), 100);
  EXPECT_EQ(AbRecord::calc_sharefiles_size({"AAA", "ccc"}), 101);
}

TEST(AbRecord, ListsWhatTheFirstMapsAndQuestsNeed) {
  constexpr int kMap = 210181005;
  AbRecord::projectRoot = ScratchFolder();
  ConfigMgr& tables = ConfigMgr::Inst();
  tables.MapMap.Put({.mapId = kMap})->mapResources = "Glade";
  tables.NpcNpc.Put({.npcID = 1, .belongToSceneID = kMap})->npcRes = "Guard";
  tables.NpcNpc.Put({.npcID = 2, .belongToSceneID = 9})->npcRes = "Stranger";
  tables.MonsterMonster.Put({.monsterID = 3, .belongToSceneID = kMap})->monsterResource = "Boar";
  tables.Task.taskChapter.Put({{.id = 1, .lv = 1}});
  tables.Task.taskChapter.Put({{.id = 2, .lv = 2}});
  tables.Task.Put({{.id = 10, .chapter = 1, .comcond = "301=0=1=3&201=2", .subnpc = 1}})->parseComplete();
  tables.Task.Put({{.id = 11, .chapter = 2, .subnpc = 2}});
  AbRecord::FirstPKGResWrite(1);
  EXPECT_TRUE(Logged("9 10"));
  EXPECT_EQ(Files::ReadText(ScratchFolder() / AbRecord::FirstPKGResManifestFilePath(1)),
            "glade\nwaypoints/glade\nconfig/scene_navgrid/glade_c\nmap_si_001\nmap_si_002\nmap_si_003\nmodel/unknown\n"
            "guard\nboar\n");
}

size_t OpenDescriptors() {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}
// The kernel's list gives no size, so it is read to its end.
bool IsMapped(const std::filesystem::path& path) {
  std::ifstream maps("/proc/self/maps");
  const std::string listed{std::istreambuf_iterator<char>(maps), {}};
  return Contains(listed, path.string());
}

TEST(MappedFile, ShowsTheFileAndLeavesNothingOpenBehind) {
  const auto folder = ScratchFolder();
  Files::WriteAtomically(folder / "whole", "the contents");
  Files::WriteAtomically(folder / "empty", "");
  const size_t before = OpenDescriptors();
  {
    const MappedFile whole((folder / "whole").string());
    EXPECT_EQ(AsText(whole.Bytes()), "the contents");
    EXPECT_TRUE(IsMapped(folder / "whole"));
    EXPECT_TRUE(MappedFile((folder / "empty").string()).Bytes().empty());
  }
  EXPECT_EQ(OpenDescriptors(), before);
  EXPECT_FALSE(IsMapped(folder / "whole"));
  // Missing, a folder, and a device that has no contents of its own.
  for (const std::string& path : {(folder / "missing").string(), folder.string(), std::string("/dev/null")}) {
    EXPECT_THAT([&] { MappedFile{path}; }, ThrowsMessage<Fault>(HasSubstr("cannot read " + path))) << path;
  }
  EXPECT_EQ(OpenDescriptors(), before) << "a refused file is closed too";
}

}  // namespace
}  // namespace kelm
