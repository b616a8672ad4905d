What a glow camera sees of a part: its glow alone, with a wave running over it.

@name KELM/Screen/GlowingPart
@color _StoneGlowColor 0 0 0 0
@vector stoneUV 1 1 0 0
@texture stoneEmission
@depth test
@fragment
vec4 Shade() {
  vec2 place = fract(vec2(v_world.x + v_world.z, v_world.y) * stoneUV.xy + u_time * stoneUV.zw);
  float wave = mix(0.7, 1.0, texture(stoneEmission, place).r);
  return vec4(_StoneGlowColor.rgb * _StoneGlowColor.a * wave * Clearness(), 1.0);
}
