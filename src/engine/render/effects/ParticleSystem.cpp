/*
 * Emits, ages and draws particles that are stored in the world's space or in the node's, as
 * worldSpace says. LateUpdate passes the scaled frame time to Simulate, which moves the living
 * particles and then, while emitting, lets EmitDue turn the time into calls of Emit. AddQuads and
 * WorldBounds carry the stored positions through SimulationToWorld, so switching worldSpace while
 * particles live changes what their positions mean. Stop ends only the emission, while hiding the
 * node drops the particles too.
 */
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Registration.h"

namespace kelm {
namespace {

constexpr float kGravity = 9.81f;
// A particle that faces its velocity is longer by the way it goes in this time.
constexpr float kStreakSeconds = 0.06f;

// Fades in early and out late: 0.5 at a life of 0.05, and 0.5 again at 0.75.
float DefaultAlpha(float life) { return std::min(InverseLerp(0, 0.1f, life), InverseLerp(1, 0.5f, life)); }

// Sizes follow the x axis, as interface nodes often leave z unscaled.
float ScaleOf(const Mat4& matrix) { return Length(Vec3(matrix[0])); }

uint32_t NextSeed() {
  // Starts from the generator's fixed default seed, so systems created in the same order get the
  // same seeds in every run.
  static std::mt19937 seeds;
  return seeds();
}

}  // namespace

COMPONENT(ParticleSystem, Renderer,
          FIELDS(playOnShow, looping, duration, startDelay, playbackSpeed, emissionRate, burst, maxParticles, shape,
                 radius, coneAngle, boxSize, worldSpace, scalingMode, facing, startLifetime, startSpeed, startSize,
                 startRotation, variation, spin, gravityModifier, drag, startColor, endColor, sizeOverLife,
                 alphaOverLife));

ParticleSystem::ParticleSystem() : m_random(NextSeed()) {
  static const Ptr<Material> softDot = Material::Create(StandardShader::kParticle, Texture::SoftDot());
  SetMaterial(softDot);
}

void ParticleSystem::Play() {
  for (const auto& system : OwnNode().GetComponentsInChildren<ParticleSystem>()) {
    // A system that still emits is left alone, so calling this again does not repeat its delay or
    // burst.
    if (!system->m_emitting) system->Restart();
  }
}

void ParticleSystem::Stop() {
  for (const auto& system : OwnNode().GetComponentsInChildren<ParticleSystem>()) system->m_emitting = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : OwnNode().GetComponentsInChildren<ParticleSystem>()) system->m_particles.clear();
}

void ParticleSystem::Emit(int count) {
  // World particles take the emitter's placement and scale once, at birth. Local ones are stored
  // untouched, and SimulationToWorld applies both at drawing, so neither is applied twice.
  const Mat4 emitter = worldSpace ? EmitterToWorld() : Mat4(1);
  // Shape scaling stretches only where particles start, not their speed or size.
  const Vec3 shapeScale = scalingMode == ParticleScaling::Shape ? OwnNode().WorldScale() : kOne;
  for (; count > 0 && ParticleCount() < maxParticles; --count) {
    const Ray launch = Launch();
    m_particles.push_back({.position = TransformPoint(emitter, launch.origin * shapeScale),
                           .velocity = TransformVector(emitter, launch.direction * Varied(startSpeed)),
                           .size = Varied(startSize) * ScaleOf(emitter),
                           .rotation = startRotation,
                           .lifetime = Varied(startLifetime),
                           .randomSeed = static_cast<uint32_t>(m_random())});
  }
}

void ParticleSystem::Simulate(float seconds) {
  // Written so that NaN is turned away along with zero and negative time.
  if (!(seconds > 0)) return;
  // Moving first means that particles born in this step are not aged by it.
  Move(seconds);
  if (m_emitting) EmitDue(seconds);
}

List<Particle> ParticleSystem::GetParticles() const { return List<Particle>(m_particles); }

void ParticleSystem::SetParticles(const List<Particle>& particles) {
  m_particles = particles.View();
  // Keeps at most maxParticles: with a limit of 100, 150 given become 100 and 30 stay 30. A
  // negative limit keeps none.
  m_particles.resize(std::clamp(maxParticles, 0, particles.Count()));
}

Bounds ParticleSystem::WorldBounds() const {
  const Mat4 toWorld = SimulationToWorld();
  Bounds bounds{OwnNode().Position(), kZero};
  // Without particles the minimum and maximum below would stay infinite.
  if (m_particles.empty()) return bounds;

  Vec3 min(kInfinity);
  Vec3 max(-kInfinity);
  float largest = 0;
  for (const Particle& particle : m_particles) {
    min = glm::min(min, particle.position);
    max = glm::max(max, particle.position);
    const float streak = facing == ParticleFacing::Velocity ? Length(particle.velocity) * kStreakSeconds : 0;
    largest = std::max(largest, SizeOf(particle) + streak);
  }
  bounds.Encapsulate(Bounds::FromMinMax(min, max).Transformed(toWorld));
  bounds.size += largest * ScaleOf(toWorld) * std::numbers::sqrt2_v<float>;  // a turned square reaches further
  return bounds;
}

void ParticleSystem::OnShown() {
  EffectRenderer::OnShown();
  if (playOnShow) Restart();
}

void ParticleSystem::OnHidden() {
  EffectRenderer::OnHidden();
  m_emitting = false;
  m_particles.clear();
}

void ParticleSystem::LateUpdate() { Simulate(Clock::DeltaTime() * playbackSpeed); }

void ParticleSystem::AddQuads(const Camera& camera, std::vector<Vertex>& corners) const {
  const Mat4 toWorld = SimulationToWorld();
  const float scale = ScaleOf(toWorld);
  const Quat plane = facing == ParticleFacing::Level ? FromEuler(90, 0, 0) : camera.OwnNode().Rotation();
  const Vec3 planeRight = plane * kRight;
  const Vec3 planeUp = plane * kUp;
  for (const Particle& particle : m_particles) {
    const float half = SizeOf(particle) * scale / 2;
    float angle = particle.rotation * kDegToRad;
    float halfLength = half;
    if (facing == ParticleFacing::Velocity) {
      const Vec3 velocity = TransformVector(toWorld, particle.velocity);
      // Only the part of the velocity that lies in the drawing plane turns and stretches the
      // square. At 10 units a second each half grows by 0.3; a particle flying straight at the
      // camera is not stretched.
      const Vec2 seen(Dot(velocity, planeRight), Dot(velocity, planeUp));
      angle = std::atan2(seen.y, seen.x);
      halfLength += Length(seen) * kStreakSeconds / 2;
    }
    const Vec3 right = planeRight * std::cos(angle) + planeUp * std::sin(angle);
    const Vec3 up = planeUp * std::cos(angle) - planeRight * std::sin(angle);
    AddSquare(corners, TransformPoint(toWorld, particle.position), right * halfLength, up * half, ColorOf(particle));
  }
}

void ParticleSystem::Restart() {
  m_emitting = true;
  m_burstIsDue = true;
  // The clock starts below zero and EmitDue waits until it reaches zero. Living particles are
  // kept.
  m_time = -startDelay;
  m_owed = 0;
}

void ParticleSystem::Move(float seconds) {
  if (m_particles.empty()) return;
  // Local particles need the world's down turned into the node's space, as drawing turns it back.
  // World particles get the emitter's scale here, which local ones receive at drawing.
  const Vec3 down = worldSpace ? kDown * ScaleOf(EmitterToWorld()) : Inverse(OwnNode().Rotation()) * kDown;
  const Vec3 fall = down * (kGravity * gravityModifier * seconds);
  // The exponential makes drag independent of the step: two half steps keep the same share of
  // speed as one whole step.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + fall) * kept;
    particle.position += particle.velocity * seconds;
    particle.rotation += spin * seconds;
  }
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
  // Time spent in the start delay emits nothing: a step of 0.03 from -0.01 counts as 0.02.
  const float from = std::max(m_time, 0.0f);
  m_time += seconds;
  if (m_time < 0) return;
  if (std::exchange(m_burstIsDue, false)) Emit(burst);

  const float until = looping ? m_time : std::min(m_time, duration);
  // Fractions carry over between steps: at 10 a second and steps of 0.016, each adds 0.16, and the
  // seventh reaches 1.12, emits one and keeps 0.12. The upper bound stops a long step from piling
  // up more than the limit.
  m_owed = Clamp(m_owed + emissionRate * (until - from), 0, static_cast<float>(std::max(maxParticles, 0)));
  const int count = static_cast<int>(m_owed);
  m_owed -= count;
  Emit(count);

  if (m_time < duration) return;
  m_emitting = looping;
  // The next round's burst comes with the next step, and one step gives at most one burst however
  // many rounds it spans.
  m_burstIsDue = true;
  // The remainder carries into the next round, whose emission up to that point was already counted
  // above. A duration of 0 would break fmod, so the clock restarts at 0.
  m_time = duration > 0 ? std::fmod(m_time, duration) : 0;
}

Ray ParticleSystem::Launch() {
  const Vec3 outwards = HeadingDirection(Between(0, 360));
  switch (shape) {
    case EmitterShape::Sphere: {
      // An even height spreads directions evenly over the sphere, and the cube root fills its
      // volume evenly: a draw of 0.125 lands at half the radius.
      const float height = Between(-1, 1);
      const Vec3 direction = outwards * std::sqrt(1 - height * height) + kUp * height;
      return {direction * radius * std::cbrt(Between(0, 1)), direction};
    }
    case EmitterShape::Cone: {
      // The square root fills the disc evenly. The same share sets the lean, so a draw of 0.25
      // starts at half the radius and tilts by half of coneAngle.
      const float spread = std::sqrt(Between(0, 1));
      const float tilt = coneAngle * spread * kDegToRad;
      return {outwards * radius * spread, kUp * std::cos(tilt) + outwards * std::sin(tilt)};
    }
    case EmitterShape::Ring:
      return {outwards * radius, outwards};
    case EmitterShape::Column:
      return {outwards * radius, kUp};
    case EmitterShape::Box:
      return {Vec3{Between(-1, 1), Between(-1, 1), Between(-1, 1)} * boxSize / 2.0f, kUp};
  }
  return {kZero, kUp};
}

Mat4 ParticleSystem::EmitterToWorld() const {
  const Node& node = OwnNode();
  if (scalingMode == ParticleScaling::Hierarchy) return node.WorldMatrix();
  // Local scaling ignores the parents' scale. Shape scaling uses one here, because Emit has
  // already scaled the starting points.
  return Compose(node.Position(), node.Rotation(), scalingMode == ParticleScaling::Local ? node.LocalScale() : kOne);
}

Mat4 ParticleSystem::SimulationToWorld() const { return worldSpace ? Mat4(1) : EmitterToWorld(); }

float ParticleSystem::SizeOf(const Particle& particle) const {
  if (sizeOverLife.IsEmpty()) return particle.size;
  return particle.size * sizeOverLife.Evaluate(InverseLerp(0, particle.lifetime, particle.age));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float life = InverseLerp(0, particle.lifetime, particle.age);
  const Color color = Lerp(startColor, endColor, life);
  return color.WithAlpha(color.a * (alphaOverLife.IsEmpty() ? DefaultAlpha(life) : alphaOverLife.Evaluate(life)));
}

float ParticleSystem::Between(float min, float max) {
  return Lerp(min, max, static_cast<float>(m_random()) / static_cast<float>(std::minstd_rand::max()));
}

// A variation of 0.2 turns 5 into something from 4 to 6.
float ParticleSystem::Varied(float value) { return value * Between(1 - variation, 1 + variation); }

}  // namespace kelm
