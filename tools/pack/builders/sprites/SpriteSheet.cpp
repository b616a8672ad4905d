/*
 * Gathers styles, sprites, clips and pictures from any number of files, then draws them. AddFile
 * only sorts elements into groups, so a style may follow the sprites that use it, and all files
 * must be added before drawing starts. For a collection, the sprites are spelled out and painted,
 * the canvases packed into one atlas, and Describe ties names and clips to places in it. Pictures
 * skip the atlas and each become a texture of their own. In between, the lists of sprites,
 * canvases and uvs run in the same order and are matched by index.
 */
#include "tools/pack/builders/sprites/SpriteSheet.h"

#include <algorithm>
#include <numeric>

#include "base/Fault.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/ShelfPacker.h"
#include "engine/toolkit/Theme.h"
#include "tools/pack/builders/sprites/SpritePainter.h"

namespace kelm {
namespace {

// Sharp on a screen twice as fine as the design, and an exact average of four texels on the design's own.
constexpr float kSpritePixelsPerUnit = 2;

// Each picture's edge is repeated this far, so that filtering never reaches its neighbours.
constexpr int kGutter = 2;

// Pack tries 256, 512, 1024, 2048 and 4096 in turn and keeps the first width that holds
// everything.
constexpr int kFirstAtlasWidth = 256;
constexpr int kMaxAtlasWidth = 4096;

struct Atlas {
  Ptr<Texture> texture;
  std::vector<Rect> uvs;  // of each canvas
};

glm::ivec2 SizeOf(const Canvas& canvas) { return {canvas.Width(), canvas.Height()}; }

// `corner` is where the gutter begins, not the picture. Clamping repeats the edge pixels: a canvas
// 10 wide with a gutter of 2 fills 14 columns, of which 0 to 2 show its column 0 and 11 to 13 its
// column 9.
void Copy(const Canvas& canvas, Texture& texture, glm::ivec2 corner, int gutter) {
  const std::vector<Color32> pixels = canvas.Pixels();
  const glm::ivec2 size = SizeOf(canvas) + 2 * gutter;
  std::vector<uint8_t> bytes;
  for (int y = 0; y < size.y; ++y) {
    const int row = Clamp(y - gutter, 0, canvas.Height() - 1);
    for (int x = 0; x < size.x; ++x) {
      const Color32 pixel = pixels[row * canvas.Width() + Clamp(x - gutter, 0, canvas.Width() - 1)];
      bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
  }
  texture.SetBlock(corner.x, corner.y, size.x, size.y, bytes);
}

std::optional<Atlas> TryPack(const std::vector<Canvas>& canvases, int width) {
  std::vector<size_t> tallestFirst(canvases.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  // Placing similar heights together wastes less of each shelf. The index breaks ties, because
  // this sort may otherwise reorder equal heights, and the atlas should come out the same for the
  // same sources.
  std::ranges::sort(tallestFirst, {}, [&](size_t i) { return std::pair(-canvases[i].Height(), i); });

  ShelfPacker packer({width, width});
  std::vector<glm::ivec2> corners(canvases.size());
  for (const size_t i : tallestFirst) {
    const auto corner = packer.Place(SizeOf(canvases[i]) + 2 * kGutter);
    if (!corner) return std::nullopt;
    // Stored under the canvas's own index, which undoes the sorting.
    corners[i] = *corner;
  }

  // The packer may fill a square, but the texture is only as high as the part in use. A collection
  // that holds clips and no sprites still gets a height of 1.
  Atlas atlas{New<Texture>(width, std::max(packer.UsedHeight(), 1))};
  const Vec2 whole(width, atlas.texture->Height());
  for (size_t i = 0; i < canvases.size(); ++i) {
    Copy(canvases[i], *atlas.texture, corners[i], kGutter);
    const Vec2 min(corners[i] + kGutter);
    // Leaves the gutter out: a canvas 20 pixels wide placed at column 0 of a 256 wide atlas spans
    // 2/256 to 22/256.
    atlas.uvs.push_back(Rect::FromMinMax(min / whole, (min + Vec2(SizeOf(canvases[i]))) / whole));
  }
  return atlas;
}

Atlas Pack(const std::vector<Canvas>& canvases, const std::string& path) {
  for (int width = kFirstAtlasWidth; width <= kMaxAtlasWidth; width *= 2) {
    if (auto atlas = TryPack(canvases, width)) return std::move(*atlas);
  }
  Fail("the sprites of {} do not fit one atlas; move some to another collection", path);
}

SpriteClip ReadClip(const SpriteElement& element, const std::map<std::string, int>& ids) {
  element.Allow({"name", "frames", "fps", "once"});
  SpriteClip clip{element.Text("name")};
  clip.framesPerSecond = element.Number("fps", clip.framesPerSecond);
  // The attribute's presence is what counts, so once="false" also stops the loop.
  clip.loops = !element.Has("once");
  for (const std::string& frame : element.Words("frames")) {
    if (!ids.contains(frame)) element.Refuse(fmt::format("has a frame \"{}\" that its collection lacks", frame));
    // A frame may be listed more than once, which holds it for longer.
    clip.frames.Add(ids.at(frame));
  }
  return clip;
}

// sprites[i] must be the element that was drawn for atlas.uvs[i]. They have to be spelled out
// already, since size and slices may come from a style.
Ptr<SpriteCollection> Describe(const Atlas& atlas, const std::vector<SpriteElement>& sprites,
                               const std::vector<SpriteElement>& clipElements) {
  List<SpriteDefinition> definitions;
  std::map<std::string, int> ids;
  int fallbackId = SpriteCollection::kNoSprite;
  for (size_t i = 0; i < sprites.size(); ++i) {
    const SpriteElement& sprite = sprites[i];
    const Vec2 size = sprite.Pair("size");
    const Insets slices = sprite.Edges("slice");
    const Rect middle = slices.Shrink({0, 0, size.x, size.y});
    // Slices of 12 on the left and right of a sprite 20 wide leave -4 and are refused; a middle of
    // exactly 0 is allowed.
    if (middle.width < 0 || middle.height < 0) sprite.Refuse("has slices that overlap");
    // Read before the names are added, so it is the id of this sprite's first name. If several
    // sprites are marked, the last one wins.
    if (sprite.Has("fallback")) fallbackId = definitions.Count();
    for (const std::string& name : sprite.Words("name")) {
      // The count before Add is the index that the new definition will get. Each of a sprite's
      // names gets its own definition, with the same place in the atlas.
      if (!ids.emplace(name, definitions.Count()).second) sprite.Refuse(fmt::format("\"{}\" is drawn twice", name));
      definitions.Add({name, size, atlas.uvs[i], slices});
    }
  }

  List<SpriteClip> clips;
  // Clips come after all sprites, so the order of the elements in a file doesn't matter to their
  // frames.
  for (const SpriteElement& clip : clipElements) clips.Add(ReadClip(clip, ids));
  return New<SpriteCollection>(atlas.texture, std::move(definitions), std::move(clips), fallbackId);
}

}  // namespace

void SpriteSheet::AddFile(std::string_view xml, const std::string& fileName) {
  const SpriteElement root = SpriteElement::Parse(xml, fileName);
  root.Allow({"collection"});
  // Files that name the same collection add to one atlas, and a file that names none goes to the
  // theme's. Styles are shared by all collections.
  const std::string path = root.Has("collection") ? root.Text("collection") : std::string(Theme::kSpritesPath);
  for (const SpriteElement& element : root.children) {
    if (element.tag == "style") {
      if (!m_styles.emplace(element.Text("name"), element).second) element.Refuse("has the name of another style");
    } else if (element.tag == "picture") {
      m_pictures.push_back(element);
    } else if (element.tag == "clip") {
      m_collections[path].clips.push_back(element);
    } else {
      // Any other tag is taken for a sprite here; SpellOut refuses it later if it isn't the name
      // of a style.
      m_collections[path].sprites.push_back(element);
    }
  }
}

std::map<std::string, Ptr<SpriteCollection>> SpriteSheet::DrawCollections() const {
  const SpritePainter painter;
  std::map<std::string, Ptr<SpriteCollection>> collections;
  for (const auto& [path, entries] : m_collections) {
    std::vector<SpriteElement> sprites;
    std::vector<Canvas> canvases;
    for (const SpriteElement& sprite : entries.sprites) {
      // The spelled-out copy is kept for Describe, so that it reads the same size that was
      // painted.
      sprites.push_back(SpellOut(sprite));
      canvases.push_back(painter.Draw(sprites.back(), kSpritePixelsPerUnit));
    }
    collections[path] = Describe(Pack(canvases, path), sprites, entries.clips);
  }
  return collections;
}

std::map<std::string, Ptr<Texture>> SpriteSheet::DrawPictures() const {
  const SpritePainter painter;
  std::map<std::string, Ptr<Texture>> pictures;
  for (const SpriteElement& picture : m_pictures) {
    picture.Allow({"path", "size"});
    // Pictures are drawn at one pixel per unit, and copied without a gutter as they have no
    // neighbours.
    const Canvas canvas = painter.Draw(picture, 1);
    const auto texture = New<Texture>(canvas.Width(), canvas.Height());
    Copy(canvas, *texture, {0, 0}, 0);
    for (const std::string& path : picture.Words("path")) {
      // Several paths may share one texture; a path used twice is refused, even by two different
      // pictures.
      if (!pictures.emplace(path, texture).second) picture.Refuse(fmt::format("\"{}\" is drawn twice", path));
    }
  }
  return pictures;
}

SpriteElement SpriteSheet::SpellOut(const SpriteElement& sprite) const {
  if (sprite.tag == "sprite") {
    sprite.Allow({"name", "size", "slice", "fallback"});
    return sprite;
  }
  // The attributes of a style's user aren't checked against a list, since any of them may fill in
  // a "$name" in the style's layers.
  const auto style = m_styles.find(sprite.tag);
  if (style == m_styles.end()) sprite.Refuse("is not a sprite, a picture, a clip or the name of a style");
  // Must come before InStyle, which would otherwise pass on the style's own name as the sprite's.
  if (!sprite.Has("name")) sprite.Refuse("needs \"name\"");
  return sprite.InStyle(style->second);
}

}  // namespace kelm
