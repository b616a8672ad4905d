Blurs the top and the bottom of the picture, or with BY_DEPTH what lies far away.

@name KELM/Screen/Focus
@texture _MainTex
@texture _Bloom
@float _lerptime 0
@keywords BY_DEPTH
@common
uniform vec4 _Parameter;

vec4 Source() { return texture(_MainTex, v_uv); }

vec4 Around(vec2 near, vec2 far, vec3 weights) {
  near *= _MainTex_TexelSize.xy;
  far *= _MainTex_TexelSize.xy;
  return Source() * weights.x + (texture(_MainTex, v_uv + near) + texture(_MainTex, v_uv - near)) * weights.y +
         (texture(_MainTex, v_uv + far) + texture(_MainTex, v_uv - far)) * weights.z;
}

vec4 Shrunk() { return Around(vec2(1.0), vec2(1.0, -1.0), vec3(0.2)); }
vec4 Blurred(vec2 way) { return Around(way * _Parameter.x, way * _Parameter.x * 2.3, vec3(0.28, 0.23, 0.13)); }

@pass
@cull off
@depth off
@fragment
uniform highp sampler2D _CameraDepthTexture;

vec4 Shade() {
#ifdef BY_DEPTH
  float blur = (EyeDepth(texture(_CameraDepthTexture, v_uv).r) - 8.0) * _lerptime;
#else
  float blur = smoothstep(0.12, 0.42, abs(v_uv.y - 0.5)) * _lerptime * 1.25;
#endif
  return mix(Source(), texture(_Bloom, v_uv), clamp(blur, 0.0, 1.0));
}

@pass
@cull off
@depth off
@fragment
vec4 Shade() { return Shrunk(); }

@pass
@cull off
@depth off
@fragment
vec4 Shade() { return Blurred(vec2(1.0, 0.0)); }

@pass
@cull off
@depth off
@fragment
vec4 Shade() { return Blurred(vec2(0.0, 1.0)); }
