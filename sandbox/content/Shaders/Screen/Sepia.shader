Turns the picture brown, like an old photograph.

@name KELM/Screen/Sepia
@texture _MainTex
@float _lerptime 0
@cull off
@depth off
@fragment
vec4 Shade() {
  vec4 color = texture(_MainTex, v_uv);
  return vec4(mix(color.rgb, vec3(Luminance(color.rgb)) * vec3(1.2, 1.0, 0.72), _lerptime), color.a);
}
