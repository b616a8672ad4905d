// The barriers of the current map, which the server opens and closes.
#pragma once

#include <optional>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ptr.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class Block;
class BlockPoolMgr;
struct Jblock;
class SpriteL;

class BlockMgr : public ISingleton<BlockMgr>, public IModule {
 public:
  bool Init() override;
  bool Reset() override;
  void LoadSceneFinished();
  void ReConnect();

  // The states that come with entering an instance. An empty message stands for none.
  void InitBlockState(const ProtoBuf::DupAllBlockStateProto& states);
  void ReponseAllState(const ProtoBuf::Duplicate_NotifyBlockStateRsp& reply);
  // What the server has said of a barrier, if anything.
  std::optional<int> GetBlockState(int blockId) const;
  // Opens every barrier until they are next built.
  void DisapperAllBlock();
  bool getstate() const { return isDisapper; }

  // The walls of the closed barriers: each two points are one.
  const List<Vec3>& GetCurrentMapBlock();

  void CreateSceneAllBlock();
  Ref<Block> CreateBlock(uint64_t id, int configId, const Jblock& placed);
  Ref<Block> FindBlock(uint64_t id) const;
  bool RemoveBlock(uint64_t id);
  void RemoveAllBlock();

  bool isOpenArenaUI = false;  // An arena has barriers only while its fight is awaited.

 private:
  bool IsOpen(int blockId) const;

  List<Vec3> curBlockList;
  Ptr<BlockPoolMgr> mBlockPoolMgr;
  Dict<int, int> blockStateList;
  Ptr<SpriteL> root;
  bool isReconnect = false;
  bool isDisapper = false;
};

}  // namespace kelm
