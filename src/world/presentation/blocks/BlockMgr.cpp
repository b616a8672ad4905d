/*
 * Builds a barrier for each placement on the current map and sets it open or closed by what the
 * server has said. States are kept by id apart from the barriers, so they may arrive before these
 * are built; CreateBlock then reads them through IsOpen, and later replies move the living ones.
 * Init must come first, since building and removing use the pool unchecked.
 */
#include "world/presentation/blocks/BlockMgr.h"

#include "config/tables/Block.h"
#include "core/Log.h"
#include "features/instances/InstanceMgr.h"
#include "protocol/Instances.h"
#include "world/presentation/GameSpriteModule.h"
#include "world/presentation/Stage.h"
#include "world/presentation/blocks/Block.h"
#include "world/scene/SJO.h"
#include "world/scene/SceneJsonItem.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kOpen = 1;

Ptr<SceneJsonItem> CurrentPlacements() {
  const int mapId = SceneMgr::Inst().m_sceneID;
  // Null stands for no map, which callers treat as a map without barriers.
  return mapId > 0 ? SceneJsonMgr::Inst().getScene(mapId) : nullptr;
}

}  // namespace

bool BlockMgr::Init() {
  // A second Init keeps the existing root and pool.
  if (root) return true;
  root = New<SpriteL>();
  root->gameObject()->SetName("go_Block");
  Stage::inst()->AddChild(root);
  mBlockPoolMgr = New<BlockPoolMgr>();
  GameSpriteModule::Inst().Add(mBlockPoolMgr);
  return true;
}

bool BlockMgr::Reset() {
  RemoveAllBlock();
  return true;
}

void BlockMgr::ReConnect() { isReconnect = true; }

void BlockMgr::LoadSceneFinished() {
  isReconnect = false;
  RemoveAllBlock();
  const InstanceMgr& instance = InstanceMgr::Inst();
  // Old barriers are gone by now in any case; an arena or challenge instance gets new ones only
  // while `isOpenArenaUI` is set.
  if (isOpenArenaUI || !(instance.IsArenaInstance() || instance.IsChallengeInstance())) CreateSceneAllBlock();
}

void BlockMgr::InitBlockState(const DupAllBlockStateProto& states) {
  // The message replaces all known states, whereas ReponseAllState only updates those it names.
  blockStateList.Clear();
  for (const DupBlockStateProto& each : states.all_block()) {
    Log::Info("InitBlockState id={0},{1}", each.block_id(), each.state());
    blockStateList.Set(each.block_id(), each.state());
  }
  // After ReConnect the barriers are rebuilt here, once the new states are stored.
  // LoadSceneFinished clears the flag, so this happens once.
  if (isReconnect) LoadSceneFinished();
}

void BlockMgr::ReponseAllState(const Duplicate_NotifyBlockStateRsp& reply) {
  if (!reply.has_dup_block()) return;
  for (const DupBlockStateProto& each : reply.dup_block().all_block()) {
    // Stored even if the barrier is not built yet, so that it is born in this state.
    blockStateList.Set(each.block_id(), each.state());
    if (const Ref<Block> block = FindBlock(each.block_id())) block->ToState(each.state() == kOpen);
    Log::Info("ReponseAllState id={0},{1}", each.block_id(), each.state());
  }
}

std::optional<int> BlockMgr::GetBlockState(int blockId) const {
  const int* state = blockStateList.Find(blockId);
  return state ? std::optional(*state) : std::nullopt;
}

// The server's word goes before the row's `initState`; with neither, the barrier is closed.
bool BlockMgr::IsOpen(int blockId) const {
  if (const std::optional<int> state = GetBlockState(blockId)) return *state == kOpen;
  const Row<BlockBlockConfig> row = ConfigMgr::GetBlockBlockCfg(blockId);
  return row && row->initState == kOpen;
}

void BlockMgr::DisapperAllBlock() {
  isDisapper = true;
  // The stored states stay as they are, so barriers built later follow them again.
  for (const Ref<Block>& block : mBlockPoolMgr->GetList<Block>()) block->ToState(true);
}

const List<Vec3>& BlockMgr::GetCurrentMapBlock() {
  // The same list is refilled on each call, so a reference from an earlier call changes with it.
  curBlockList.Clear();
  const Ptr<SceneJsonItem> map = CurrentPlacements();
  if (isDisapper || !map) return curBlockList;
  for (const Ptr<Jblock>& placed : map->block) {
    if (IsOpen(placed->id)) continue;
    for (const Jvector& point : placed->point) curBlockList.Add(sjo::asVector3(point));
  }
  return curBlockList;
}

void BlockMgr::CreateSceneAllBlock() {
  isDisapper = false;
  const Ptr<SceneJsonItem> map = CurrentPlacements();
  if (!map) return;
  // The placement's id serves as both the barrier's id and its row's.
  for (const Ptr<Jblock>& placed : map->block) CreateBlock(placed->id, placed->id, *placed);
}

Ref<Block> BlockMgr::CreateBlock(uint64_t id, int configId, const Jblock& placed) {
  const Ref<Block> block = mBlockPoolMgr->Creat(id);
  block->SetLayer(LayerStatic::layerActor);
  block->configID = configId;
  block->set_visible(true);
  root->AddChild(block);
  const Row<BlockBlockConfig> row = ConfigMgr::GetBlockBlockCfg(configId);
  if (!row) {
    Log::Error("No block row {0}", configId);
    return nullptr;
  }
  block->SetBornState(IsOpen(configId));
  // Set before the path, because the row of gates is laid out from this number when the model
  // arrives.
  block->SetBlockNum(placed.num);
  block->ShowTopInfo(false);
  block->SetPosition(sjo::asVector3(placed.pos));
  block->set_scale(sjo::asVector3(placed.scale));
  block->set_rotate(sjo::asVector3(placed.rotate));
  block->SetBlockPath(row->res);
  return block;
}

Ref<Block> BlockMgr::FindBlock(uint64_t id) const { return mBlockPoolMgr ? mBlockPoolMgr->Get(id) : nullptr; }

bool BlockMgr::RemoveBlock(uint64_t id) { return mBlockPoolMgr->Remove(id); }

void BlockMgr::RemoveAllBlock() { mBlockPoolMgr->RemoveAll(); }

}  // namespace kelm
