Bodies and weapons. "_EmissionColor" is the flash of a hit, and "_SpecColor" the glow of fine equipment.
Ice covers what lies below the height "_IceH".

@name KELM/Actor/Spec
@queue 2200
@color _Color 1 1 1 1
@color _EmissionColor 0 0 0 1
@color _SpecColor 0 0 0 0
@float _IceH 0
@float _IceAlpha 1
@texture _MainTex
@texture _IceTex
@keywords ICE_ON
@fragment
vec4 Shade() {
  vec3 normal = normalize(v_normal);
  vec3 light = Lighting(normal);
  float rim = 1.0 - abs(dot(normal, ToEye()));
  vec3 color = (texture(_MainTex, v_uv) * v_color * _Color).rgb * light;
  color += _SpecColor.rgb * min(_SpecColor.a, 1.0) * rim * rim * 0.7;
#ifdef ICE_ON
  vec3 cracks = texture(_IceTex, fract(vec2(v_world.x + v_world.z, v_world.y) * 1.7)).rgb;
  vec3 ice = cracks * (0.55 + 0.4 * light) + rim * rim * 0.4;
  color = mix(color, ice, 0.8 * clamp(_IceAlpha, 0.0, 1.0) * clamp((_IceH - v_world.y) * 8.0, 0.0, 1.0));
#endif
  return vec4(Fogged(color + _EmissionColor.rgb * 0.7), 1.0);
}
