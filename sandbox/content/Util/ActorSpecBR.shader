The main player's outline where scenery hides it. It is drawn after the scenery and before the actors, so that an
actor's own limbs hide nothing.

@name KELM/Actor/SpecBR
@queue 2100
@blend alpha
@depth behind
@fragment
vec4 Shade() {
  float rim = 1.0 - abs(dot(normalize(v_normal), ToEye()));
  return vec4(0.45, 0.8, 1.0, 0.25 + 0.5 * rim);
}
