Drains the picture of its colour.

@name KELM/Screen/Grey
@texture _MainTex
@float _lerptime 0
@cull off
@depth off
@fragment
vec4 Shade() {
  vec4 color = texture(_MainTex, v_uv);
  return vec4(mix(color.rgb, vec3(Luminance(color.rgb)), _lerptime), color.a);
}
