The shapes of particles, sharp at any size. Each is white-hot where it is densest, so it shows on any ground.

@name KELM/Spark
@queue transparent
@keywords STAR RING ARC
@color _TintColor 1 1 1 1
@blend alpha
@depth test
@cull off
@fragment
float Density(vec2 place) {
  float away = length(place);
#if defined(STAR)
  vec2 arms = sqrt(abs(place));
  return (1.0 - arms.x - arms.y) * 3.0 + (0.5 - away) * 0.5;
#elif defined(RING)
  return away > 0.88 ? (1.0 - away) / 0.12 : pow(away / 0.88, 9.0);
#elif defined(ARC)
  return min((1.0 - away) * 14.0, (length(place + vec2(0.0, 0.36)) - 1.04) * 3.6);
#else
  return pow(max(1.0 - away, 0.0), 1.4) * 1.2;
#endif
}

vec4 Shade() {
  float density = clamp(Density(v_meshUv * 2.0 - 1.0), 0.0, 1.0);
  vec3 color = mix(v_color.rgb * _TintColor.rgb, vec3(1.0), density * density * density * 0.75);
  return vec4(color, min(density * 1.6, 1.0) * v_color.a * Clearness());
}
