/*
 * Adds a component that waits out its delay, works out a starting speed and then moves the node at
 * each fixed step, with m_g as a constant acceleration along the up axis. MoveTo cleans the
 * arguments and passes them to Launch, which fills the fields. No step tests for the end point.
 */
#include "ui/framework/screen/MoveCurve.h"

#include <random>

#include "base/Text.h"
#include "core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(MoveCurve, Component);

namespace {

Any AsFloatIfNumber(const Any& value) {
  if (const auto whole = As<int>(value)) return static_cast<float>(*whole);
  if (const auto precise = As<double>(value)) return static_cast<float>(*precise);
  return value;
}

// A node's place is read once, at launch, so the flight does not follow it afterwards. A value
// that is neither node nor point gives kZero.
Vec3 PointOf(const Any& position) {
  if (const Ref<Node> node = As<Node>(position)) return node->Position();
  const Ptr<Vec3> point = As<Vec3>(position);
  return point ? *point : kZero;
}

}  // namespace

Ref<MoveCurve> MoveCurve::MoveTo(const Ref<Node>& target, Vec3 position, float time, float g) {
  return MoveTo(target, {{"position", position}, {"time", time}, {"g", g}});
}

Ref<MoveCurve> MoveCurve::MoveTo(const Ref<Node>& target, const Arguments& args) {
  return Launch(target, CleanArgs(args));
}

Ref<MoveCurve> MoveCurve::Launch(const Ref<Node>& target, Arguments args) {
  // An id given by the caller stays; a missing one is generated.
  args.TryAdd("id", GenerateID());
  const Ref<MoveCurve> flight = target->AddComponent<MoveCurve>();
  flight->id = Cast<std::string>(args["id"]);
  flight->time = As<float>(args.GetOr("time")).value_or(Defaults::time);
  flight->delay = As<float>(args.GetOr("delay")).value_or(Defaults::delay);
  flight->m_g = As<float>(args.GetOr("g")).value_or(Defaults::g);
  flight->end = PointOf(args.GetOr("position"));
  return flight;
}

std::optional<MoveCurve::Arguments> MoveCurve::Hash(const List<Any>& items) {
  if (items.Count() % 2 != 0) {
    Log::Error("Tween Error: Hash requires an even number of arguments!");
    return std::nullopt;
  }
  Arguments args;
  for (int i = 0; i < items.Count(); i += 2) args.Add(Cast<std::string>(items[i]), items[i + 1]);
  return args;
}

MoveCurve::Arguments MoveCurve::CleanArgs(const Arguments& args) {
  Arguments cleaned;
  // Keys that differ in case alone fall together, and the one met last stands.
  for (const auto& [key, value] : args) cleaned.Set(ToLower(key), AsFloatIfNumber(value));
  return cleaned;
}

std::string MoveCurve::GenerateID() {
  std::random_device random;
  std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    // Just the x places are drawn, so the fixed 4 and 8 keep the form of a version 4 UUID.
    if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
  }
  return guid;
}

void MoveCurve::Dispose() { DestroyComponent(); }

void MoveCurve::OnStarted() {
  if (delay > 0) {
    CallAfter(delay, {this, &MoveCurve::MoveStart});
  } else {
    MoveStart();
  }
}

void MoveCurve::MoveStart() {
  // Taken after the delay, from where the node then stands. The mean speed needed is corrected by
  // half of what m_g adds over the flight: in 1 second at -10, a level throw starts upwards at 5.
  speed = (end - GetNode()->Position()) / time - kUp * (m_g * time / 2);
  isRunning = true;
}

void MoveCurve::FixedStep() {
  if (isRunning) MoveUpdate();
}

void MoveCurve::MoveUpdate() {
  const float step = Clock::kFixedDeltaTime;
  accumulate += step;
  const Vec3 velocity = speed + kUp * (accumulate * m_g);
  const Ref<Node> node = GetNode();
  node->SetPosition(node->Position() + node->Rotation() * (velocity * step));
}

}  // namespace kelm
