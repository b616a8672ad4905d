/*
 * Holds the prepared form of a model file, a chunk after the text and the binary, to what the glTF
 * itself says. Gltf::WithPreparedForm adds the form, Gltf::Load reads a file that may carry one,
 * and Gltf::Read gives the model that ExpectSameModel compares against. The tests that damage a
 * file change bytes at offsets from LayoutOf and expect the glTF's model and one logged reason.
 * The last test writes unsound models with a digest that holds, so that the checks inside
 * PreparedModel::Read have to refuse them.
 */
#include "engine/model/PreparedModel.h"

#include <cstring>
#include <filesystem>
#include <functional>

#include "base/Digest.h"
#include "base/Fault.h"
#include "base/Files.h"
#include "engine/model/Gltf.h"
#include "tests/support/Errors.h"
#include "tests/support/Folders.h"

namespace kelm {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Compares raw memory, so 0.0 and -0.0 differ, and a NaN matches a NaN of the same bits. T must be
// plain data, since padding and pointers would be compared as bytes too. The sizes go first
// because memcmp reads a.size() items from both sides, and the empty check keeps a null data() out
// of memcmp.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Every field, and the numbers to the bit.
void ExpectSameModel(const ModelData& read, const ModelData& expected) {
  EXPECT_EQ(read.templateXml, expected.templateXml);
  // The ASSERT on a list's size guards the indexing in the loop after it. It returns from this
  // helper alone, so the calling test runs on after such a failure.
  ASSERT_EQ(read.surfaces.size(), expected.surfaces.size());
  for (size_t i = 0; i < read.surfaces.size(); ++i) {
    EXPECT_EQ(read.surfaces[i].name, expected.surfaces[i].name);
    EXPECT_EQ(std::memcmp(&read.surfaces[i].color, &expected.surfaces[i].color, sizeof(Color)), 0);
    EXPECT_TRUE(SameBytes(read.surfaces[i].picture, expected.surfaces[i].picture)) << "surface " << i;
  }
  ASSERT_EQ(read.geometries.size(), expected.geometries.size());
  for (size_t i = 0; i < read.geometries.size(); ++i) {
    const auto& a = read.geometries[i];
    const auto& b = expected.geometries[i];
    EXPECT_TRUE(SameBytes(a.vertices, b.vertices)) << "geometry " << i;
    EXPECT_EQ(a.indices, b.indices);
    EXPECT_EQ(a.parts, b.parts);
    EXPECT_EQ(a.surfaces, b.surfaces);
    EXPECT_TRUE(SameBytes(a.skin, b.skin)) << "geometry " << i;
    EXPECT_EQ(a.searchTree, b.searchTree);
  }
  ASSERT_EQ(read.nodes.size(), expected.nodes.size());
  for (size_t i = 0; i < read.nodes.size(); ++i) {
    const auto& a = read.nodes[i];
    const auto& b = expected.nodes[i];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.parent, b.parent);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.rotation, b.rotation) << a.name;
    EXPECT_EQ(a.scale, b.scale);
    EXPECT_EQ(a.geometry, b.geometry);
    EXPECT_EQ(a.skin, b.skin);
  }
  ASSERT_EQ(read.skins.size(), expected.skins.size());
  for (size_t i = 0; i < read.skins.size(); ++i) {
    EXPECT_EQ(read.skins[i].bones, expected.skins[i].bones);
    EXPECT_TRUE(SameBytes(read.skins[i].bindPoses, expected.skins[i].bindPoses)) << "skin " << i;
  }
  ASSERT_EQ(read.clips.size(), expected.clips.size());
  for (size_t i = 0; i < read.clips.size(); ++i) {
    const auto& a = read.clips[i];
    const auto& b = expected.clips[i];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.length, b.length);
    EXPECT_EQ(a.loops, b.loops);
    ASSERT_EQ(a.tracks.size(), b.tracks.size()) << a.name;
    for (size_t t = 0; t < a.tracks.size(); ++t) {
      EXPECT_EQ(a.tracks[t].bone, b.tracks[t].bone);
      EXPECT_EQ(a.tracks[t].property, b.tracks[t].property);
      EXPECT_EQ(a.tracks[t].rest, b.tracks[t].rest);
      EXPECT_EQ(a.tracks[t].stepped, b.tracks[t].stepped);
      EXPECT_TRUE(SameBytes(a.tracks[t].keys, b.tracks[t].keys)) << a.name << " " << a.tracks[t].bone;
    }
  }
}

// Copies the four bytes out, as a word in a string need not be aligned. The word is taken in the
// machine's byte order, which matches glTF's on a little-endian one. Nothing checks the range: at
// + 4 must not pass the end.
uint32_t WordAt(const std::string& bytes, size_t at) {
  uint32_t word;
  std::memcpy(&word, bytes.data() + at, sizeof word);
  return word;
}

// Overwrites four bytes in place and does not grow the string, so a caller has to size it first.
void SetWord(std::string& bytes, size_t at, uint32_t word) { std::memcpy(bytes.data() + at, &word, sizeof word); }

// Where the chunks of a file with a prepared form start: after the header, the text, the binary, the prepared one.
struct Layout {
  // Both offsets point at a chunk's length word, not at its contents; the contents start 8 bytes
  // later, after the length and the type.
  size_t binary;
  size_t prepared;
  size_t form() const { return prepared + 8; }
  size_t body() const { return form() + 32; }  // after the mark, version, layout, stamp, digest and length
};

// The first 20 bytes are the 12 of the file's header and the 8 of the text chunk's, whose length
// stands at 12. With 100 bytes of text and 40 of binary, binary is 120, prepared 168, form() 176
// and body() 208. The file must have a binary chunk, or the second length is read from beyond the
// text.
Layout LayoutOf(const std::string& bytes) {
  const size_t binary = 20 + WordAt(bytes, 12);
  return {.binary = binary, .prepared = binary + 8 + WordAt(bytes, binary)};
}

std::string Sail() { return Files::ReadText(SourceFolder() / "tests/fuzz/seeds/Model/sail.glb"); }

TEST(PreparedModel, EveryPackedModelCarriesItsFormAndReadsAsItsGltf) {
  int models = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(BuildFolder() / "content/assets")) {
    if (entry.path().extension() != ".glb") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string bytes = Files::ReadText(entry.path());
    // A file that already carries the right form comes back unchanged, so equal bytes show both
    // that the form is there and that it is up to date.
    ASSERT_EQ(Gltf::WithPreparedForm(bytes), bytes) << "the form is missing or not what the file reads";
    ExpectSameModel(Gltf::Load(bytes, entry.path().string()), Gltf::Read(bytes));
    ++models;
  }
  // Without a least count, a folder with no models in it would pass.
  EXPECT_GT(models, 50);
  // A refused form falls back to the glTF and yields an equal model, so the comparison above
  // cannot tell the two paths apart. The empty error list can.
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST(PreparedModel, AHandMadeFileWithPicturesSkinsAndClipsReadsTheSame) {
  const std::string source = Sail();
  const std::string prepared = Gltf::WithPreparedForm(source);
  ASSERT_GT(prepared.size(), source.size());
  // The word at 8 is the length of the whole file, which has to grow with the added chunk.
  EXPECT_EQ(WordAt(prepared, 8), prepared.size());
  EXPECT_EQ(prepared.size() % 4, 0);
  const ModelData expected = Gltf::Read(source);
  // The sample must hold a picture, a skin and a clip, or the comparisons below would pass over
  // empty lists.
  ASSERT_FALSE(expected.surfaces.at(0).picture.empty());
  ASSERT_FALSE(expected.skins.empty());
  ASSERT_FALSE(expected.clips.empty());
  ExpectSameModel(Gltf::Load(prepared, "sail.glb"), expected);
  // A plain glTF read of the longer file must come out the same, so the extra chunk does not
  // disturb it.
  ExpectSameModel(Gltf::Read(prepared), expected);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST(PreparedModel, ADamagedStaleOrOtherFormIsRefusedWithOneLineAndTheGltfRead) {
  const std::string prepared = Gltf::WithPreparedForm(Sail());
  const std::vector<uint8_t> picture = Gltf::Read(prepared).surfaces.at(0).picture;
  struct Case {
    const char* what;
    std::function<void(std::string&, const Layout&)> change;
    const char* reason;  // none: the form is taken
  };
  // The digest covers the body alone, so header fields are tried one by one: the mark at 0, the
  // version at 4, the layout at 8, the digest at 20 and the length at 28. The last body byte is
  // found through that length, not through the file's end. A length of 1 << 30 runs past the file,
  // and a chunk of 16 bytes cannot hold the 32 of the header. Edits to the picture or a name leave
  // the form whole but no longer matching its glTF; they keep the text's length, so the offsets
  // still hold.
  const std::vector<Case> cases = {
      {"untouched", [](std::string&, const Layout&) {}, nullptr},
      {"a byte of the form", [](std::string& b, const Layout& at) { b[at.body() + 40] ^= 1; }, "is damaged"},
      {"the last byte of the form",
       [](std::string& b, const Layout& at) { b[at.body() + WordAt(b, at.form() + 28) - 1] ^= 0x10; }, "is damaged"},
      {"its mark", [](std::string& b, const Layout& at) { b[at.form()] ^= 1; }, "is damaged"},
      {"its version", [](std::string& b, const Layout& at) { b[at.form() + 4] += 1; }, "is of another version"},
      {"its layout", [](std::string& b, const Layout& at) { b[at.form() + 8] += 4; }, "is of another version"},
      {"its digest", [](std::string& b, const Layout& at) { b[at.form() + 20] ^= 1; }, "is damaged"},
      {"its length", [](std::string& b, const Layout& at) { SetWord(b, at.form() + 28, 1 << 30); }, "is damaged"},
      {"a byte of the glTF's picture",
       [&](std::string& b, const Layout&) { b[b.find(AsText(picture).substr(8, 16)) + 4] ^= 1; },
       "made from another glTF"},
      {"a letter of a name in the glTF's text", [](std::string& b, const Layout&) { ++b[b.find("\"name\":\"") + 8]; },
       "made from another glTF"},
      {"the chunk's length", [](std::string& b, const Layout& at) { SetWord(b, at.prepared, 16); }, "is damaged"},
      {"the form cut short, the lengths kept true",
       [](std::string& b, const Layout& at) {
         // Keeps 12 bytes of the body, so the chunk's length becomes 32 + 12 = 44. With the chunk
         // and file lengths agreeing, the length inside the form is what gives the cut away.
         b.resize(at.body() + 12);
         SetWord(b, at.prepared, b.size() - at.form());
         SetWord(b, 8, b.size());
       },
       "is damaged"},
      {"no form",
       [](std::string& b, const Layout& at) {
         // Cutting at the chunk's length word leaves a complete file of text and binary, for which
         // a missing form is no error.
         b.resize(at.prepared);
         SetWord(b, 8, b.size());
       },
       nullptr},
  };
  for (const auto& [what, change, reason] : cases) {
    SCOPED_TRACE(what);
    std::string bytes = prepared;
    // The offsets come from the untouched file, because a change may overwrite the lengths that
    // LayoutOf reads.
    change(bytes, LayoutOf(prepared));
    // The expected model is read from the changed bytes, so a case that edits the glTF itself
    // expects the edit to show.
    ExpectSameModel(Gltf::Load(bytes, "Model/sail.glb"), Gltf::Read(bytes));
    if (reason) {
      // ElementsAre with one matcher demands exactly one line. It also relies on TakeErrors
      // clearing what it returns, or lines of earlier cases would pile up.
      EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("\"Model/sail.glb\""), HasSubstr(reason))));
    } else {
      EXPECT_THAT(TakeErrors(), IsEmpty());
    }
  }
}

// Each cut of a file's start, in a buffer of just its size, so that a read past its end is seen.
TEST(PreparedModel, AFileTooShortForItsHeaderIsNotSearchedForAForm) {
  const std::string prepared = Gltf::WithPreparedForm(Sail());
  // 28 bytes are the file's header and two chunk headers, 12 + 8 + 8; each shorter size is tried,
  // from an empty file up.
  for (size_t size = 0; size < 28; ++size) {
    const std::vector<char> cut(prepared.begin(), prepared.begin() + size);
    EXPECT_THROW(Gltf::Load(std::string_view(cut.data(), cut.size()), "cut.glb"), Fault) << size;
  }
  EXPECT_THAT(TakeErrors(), IsEmpty()) << "a file that cannot hold a form is only read as glTF";
}

// A file of the text alone, in a buffer of just its size: no chunk after it is looked for, and none is added.
TEST(PreparedModel, AFileWithoutNumbersIsReadAsGltfAndGetsNoForm) {
  std::string json = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"name":"lone"}]})";
  // Pads the text with spaces to a multiple of four, as a chunk's length must be; 85 bytes would
  // become 88. Spaces after the JSON do not change its meaning.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  std::string file(20, '\0');
  SetWord(file, 0, 0x46546C67);  // "glTF"
  SetWord(file, 4, 2);
  SetWord(file, 8, 20 + json.size());
  SetWord(file, 12, json.size());
  SetWord(file, 16, 0x4E4F534A);  // "JSON"
  file += json;
  // A string keeps a terminator after its text and may have spare room, which could hide a read
  // past the end; the vector is made from just the file's bytes.
  const std::vector<char> tight(file.begin(), file.end());
  const std::string_view bytes(tight.data(), tight.size());
  EXPECT_EQ(Gltf::Load(bytes, "lone.glb").nodes.at(0).name, "lone");
  EXPECT_EQ(Gltf::WithPreparedForm(file), file);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The form with bytes added after what it holds, and its length and digest put right.
std::vector<uint8_t> RunningOn(const std::vector<uint8_t>& form) {
  constexpr size_t kBodyAt = 32;
  uint32_t length;
  std::memcpy(&length, &form[28], 4);
  // Takes the header and the stated length, leaving out whatever may follow, so that the new zeros
  // come directly after the contents.
  std::vector<uint8_t> longer(form.begin(), form.begin() + kBodyAt + length);
  longer.insert(longer.end(), 4, 0);
  length += 4;
  std::memcpy(&longer[28], &length, 4);
  // Taken after the zeros are in, over everything past the header. A body of 100 bytes gives a
  // length of 104 and a digest over those 104. The length and digest lie outside that span, so
  // writing them does not upset it.
  const uint64_t digest = QuickDigest(ByteSpan(longer).subspan(kBodyAt));
  std::memcpy(&longer[20], &digest, 8);
  return longer;
}

// A form whose digest holds can still be made by hand: each index is checked before anything uses it.
TEST(PreparedModel, AFormWhoseIndicesDoNotHoldIsRefused) {
  ModelData sound = Gltf::Read(Sail());
  // A copy, so the first track keeps its own property while the model gains a scale track for the
  // round trip.
  Track scale = sound.clips.at(0).tracks.at(0);
  scale.property = BoneProperty::Scale;
  sound.clips[0].tracks.push_back(scale);
  // The unchanged model has to pass first, or the refusals below would prove nothing. The same 7
  // goes to Write and Read throughout, so it cannot be the cause of a refusal.
  ExpectSameModel(PreparedModel::Read(PreparedModel::Write(sound, 7), 7), sound);

  // Each case breaks one rule. An index equal to a list's size is the first one out of range: with
  // 4 vertices, corners 0 to 3 hold and 4 is refused. A parent must come before its child, a part
  // must start within the indices even when it is empty, and key times must strictly rise, so
  // equal ones are refused too.
  std::vector<std::pair<const char*, std::function<void(ModelData&)>>> cases = {
      {"a triangle's corner", [](ModelData& m) { m.geometries[0].indices[1] = m.geometries[0].vertices.size(); }},
      {"a node's mesh", [](ModelData& m) { m.nodes[0].geometry = m.geometries.size(); }},
      {"a node's skin", [](ModelData& m) { m.nodes[0].skin = m.skins.size(); }},
      {"a parent that comes later", [](ModelData& m) { m.nodes[0].parent = 1; }},
      {"a skin's bone", [](ModelData& m) { m.skins.at(0).bones.at(0) = m.nodes.size(); }},
      {"a skin's bone that is none", [](ModelData& m) { m.skins.at(0).bones.at(0) = SIZE_MAX; }},
      {"a skin's poses", [](ModelData& m) { m.skins[0].bindPoses.pop_back(); }},
      {"a vertex's bone", [](ModelData& m) { m.geometries[0].skin.at(0).bones[2] = Mesh::kMaxBones; }},
      {"a mesh's skin", [](ModelData& m) { m.geometries[0].skin.pop_back(); }},
      {"a part", [](ModelData& m) { m.geometries[0].parts[0].indexCount += 3; }},
      {"a part of nothing past the end",
       [](ModelData& m) { m.geometries[0].parts[0] = {uint32_t(m.geometries[0].indices.size() + 3), 0}; }},
      {"a part's surface", [](ModelData& m) { m.geometries[0].surfaces[0] = m.surfaces.size(); }},
      {"a part without a surface", [](ModelData& m) { m.geometries[0].surfaces.push_back(std::nullopt); }},
      {"a track without keys", [](ModelData& m) { m.clips[0].tracks[0].keys.clear(); }},
      {"keys out of order",
       [](ModelData& m) { std::swap(m.clips[0].tracks[0].keys.at(0), m.clips[0].tracks[0].keys.at(1)); }},
      {"two keys at one time",
       [](ModelData& m) { m.clips[0].tracks[0].keys.at(1).time = m.clips[0].tracks[0].keys.at(0).time; }},
      {"a track's property", [](ModelData& m) { m.clips[0].tracks[0].property = BoneProperty(3); }},
  };
  // A null change marks the case in which the written bytes are altered instead of the model.
  cases.emplace_back("bytes after what it holds", nullptr);
  for (const auto& [what, change] : cases) {
    ModelData model = sound;
    if (change) change(model);
    // Writing stays outside the try, so a refusal counts only when it comes from the Read below.
    const auto form = change ? PreparedModel::Write(model, 7) : RunningOn(PreparedModel::Write(model, 7));
    try {
      PreparedModel::Read(form, 7);
      ADD_FAILURE() << what << " was taken";
    } catch (const PreparedModel::Refusal& refusal) {
      EXPECT_STREQ(refusal.reason, "damaged") << what;
    }
  }
}

}  // namespace
}  // namespace kelm
