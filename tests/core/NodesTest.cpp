/*
 * Checks the node helpers and the quaternion tween on real nodes. Holders are looked up by name
 * and must outlast both hiding and a change of scene, while cleared children go in two stages,
 * hidden first and gone after a frame. Layers are set down a tree through a replaceable function.
 * The tween writes to the node it is given with each step until its turn is done.
 */
#include "core/utility/Nodes.h"

#include <gtest/gtest.h>

#include "core/motion/TweenQuaternion.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace kelm {
namespace {

TEST(NodeUtilityTest, AHolderIsMadeOnceEvenWhenHiddenAndItsChildrenCanBeCleared) {
  const Ref<Node> holder = Utility::GetGameObject2("Pool");
  const Ref<Node> child = Utility::GetGameObject("cell", holder);
  holder->SetActive(false);
  // Replacing the scene while the holder is inactive checks both ways of losing it at once: the
  // second lookup must return the same node, not make another.
  Scene::CreateEmpty("next", SceneLoadMode::Replace);
  EXPECT_EQ(Utility::GetGameObject2("Pool"), holder);

  Utility::DeleteAndHideChild(holder);
  EXPECT_FALSE(child->IsActiveSelf());
  // The child is already inactive before this step, but the holder's child count and the lookup
  // through the dead reference are checked only after it.
  FrameLoop::Step(0.1f);
  EXPECT_EQ(holder->ChildCount(), 0);
  EXPECT_FALSE(Utility::FindNode(child, "cell"));
}

TEST(NodeUtilityTest, LayersGoThroughTheModifierNodeByNode) {
  const Ref<Node> body = Node::Create("body");
  const Ref<Node> blade = Node::Create("blade", body);
  const Ref<Node> hilt = Node::Create("hilt", blade);
  const Ref<Node> pet = Node::Create("pet", body);
  // The function answers for one node at a time. Blade gets 22, yet hilt below it still gets 31,
  // so an answer is not handed down. Pet is in the list of exceptions and keeps layer 0.
  Utility::layerModifier = [&](const Ref<Node>& node, int layer) { return node == blade ? 22 : layer; };
  Utility::SetLayer2(body, 31, {pet});
  EXPECT_EQ(blade->GetLayer(), 22);
  EXPECT_EQ(hilt->GetLayer(), 31);
  EXPECT_EQ(pet->GetLayer(), 0);
}

TEST(TweenQuaternionTest, LeavesTheNodeAloneOnceDone) {
  const Ref<Node> node = Node::Create("figure");
  TweenQuaternion turn;
  // The first rotation is the target and the second the start, so half a second gives 45 degrees.
  // The next 0.7 overshoots the full second and stops at 90.
  turn.start(FromEuler(0, 90, 0), kNoRotation);
  turn.tween(0.5f, node);
  EXPECT_NEAR(node->LocalEuler().y, 45, 0.01);
  turn.tween(0.7f, node);
  EXPECT_NEAR(node->LocalEuler().y, 90, 0.01);
  node->ResetLocal();
  // A finished tween writes nothing, so the reset made by other code stays.
  turn.tween(0.1f, node);
  EXPECT_EQ(node->LocalRotation(), kNoRotation);
}

}  // namespace
}  // namespace kelm
