// Emits, moves and draws particles. It runs with or without a screen.
#pragma once

#include <cstdint>
#include <random>

#include "base/Curve.h"
#include "engine/render/effects/EffectRenderer.h"

namespace kelm {

struct Particle {
  Vec3 position;  // in the space of the simulation
  Vec3 velocity;
  float size = 1;
  float rotation = 0;  // degrees
  float age = 0;
  float lifetime = 1;
  uint32_t randomSeed = 0;  // never 0 when emitted
};

// Where particles start and which way they go. Up is the node's up axis.
enum class EmitterShape {
  Sphere,  // inside it, outwards
  Cone,    // on a disc, upwards within `coneAngle`
  Ring,    // on a level circle, outwards
  Column,  // on a level circle, upwards
  Box,     // inside `boxSize`, upwards
};
// Which scale applies to particles: all above the node, only the node's own, or none but to the emitter's shape.
enum class ParticleScaling { Hierarchy, Local, Shape };
enum class ParticleFacing { Camera, Level, Velocity };

class ParticleSystem : public EffectRenderer {
 public:
  ParticleSystem();

  // These three include the systems below this one. Play starts over, unless the system is emitting.
  void Play();
  void Stop();  // live particles go on
  void Clear();
  bool IsEmitting() const { return m_emitting; }
  bool IsAlive() const { return m_emitting || !m_particles.empty(); }

  void Emit(int count);
  // Advances by `seconds`, as each frame does.
  void Simulate(float seconds);
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }
  List<Particle> GetParticles() const;
  // Keeps at most `maxParticles`.
  void SetParticles(const List<Particle>& particles);

  Bounds WorldBounds() const override;

  bool playOnShow = true;
  bool looping = true;
  float duration = 1;
  float startDelay = 0;
  float playbackSpeed = 1;
  float emissionRate = 10;  // a second
  int burst = 0;            // at the start of each round
  int maxParticles = 200;

  EmitterShape shape = EmitterShape::Cone;
  float radius = 0.1f;
  float coneAngle = 20;
  Vec3 boxSize{1, 1, 1};
  bool worldSpace = false;  // particles stay behind when the node moves
  ParticleScaling scalingMode = ParticleScaling::Hierarchy;
  ParticleFacing facing = ParticleFacing::Camera;

  float startLifetime = 1;
  float startSpeed = 1;
  float startSize = 0.3f;
  float startRotation = 0;
  float variation = 0.25f;  // lifetime, speed and size differ by up to this part
  float spin = 0;           // degrees a second
  float gravityModifier = 0;
  float drag = 0;
  Color startColor;
  Color endColor;
  Curve sizeOverLife;   // from 0 to 1; none for a constant size
  Curve alphaOverLife;  // none to fade in quickly and out slowly

 protected:
  void OnShown() override;
  void OnHidden() override;
  void LateUpdate() override;
  void AddQuads(const Camera& camera, std::vector<Vertex>& corners) const override;

 private:
  void Restart();
  void Move(float seconds);
  void EmitDue(float seconds);
  Ray Launch();
  Mat4 EmitterToWorld() const;
  Mat4 SimulationToWorld() const;
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  float Between(float min, float max);
  float Varied(float value);

  std::vector<Particle> m_particles;
  std::minstd_rand m_random;  // its own, so that decoration never shifts the game's random numbers
  float m_time = 0;           // into the round; negative during the delay
  float m_owed = 0;           // the fraction of a particle left over from the last frame
  bool m_emitting = false;
  bool m_burstIsDue = false;
};

}  // namespace kelm
