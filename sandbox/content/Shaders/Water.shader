Rippling water. With a camera that makes a depth texture it can fade out towards the shore.

@name KELM/Water
@queue 2900
@color _Color 0.2 0.5 0.66 0.82
@float _ShoreDepth 0.8
@keywords WATER_EDGEBLEND_ON
@blend alpha
@depth test
@fragment
uniform highp sampler2D _CameraDepthTexture;

vec4 Shade() {
  vec2 phase = v_world.xz * 1.7 + sin(v_world.zx * 0.9 + u_time * 0.6) * 1.5 + u_time;
  vec3 normal = normalize(vec3(sin(phase.x) * 0.06, 1.0, sin(phase.y) * 0.06));
  vec3 toEye = ToEye();
  float grazing = 1.0 - max(dot(normal, toEye), 0.0);
  float glint = pow(max(dot(normal, normalize(toEye + u_toSun)), 0.0), 120.0);
  vec3 color = mix(_Color.rgb * Lighting(normal), u_fogColor, grazing * grazing * grazing * 0.8) + u_sunColor * glint;
  float alpha = _Color.a;
#ifdef WATER_EDGEBLEND_ON
  float depth = EyeDepth(texture(_CameraDepthTexture, ScreenUv()).r) - EyeDepth(gl_FragCoord.z);
  alpha *= clamp(depth / _ShoreDepth, 0.0, 1.0);
#endif
  return vec4(Fogged(color), alpha);
}
