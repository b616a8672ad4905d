Blurs what glows, and adds it to the scene. With WHOLE_PICTURE, what glows is the brightest part of the picture itself.

@name KELM/Screen/Glow
@texture _MainTex
@texture _Bloom
@keywords WHOLE_PICTURE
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
vec4 Shade() { return Source(); }

@pass
@cull off
@depth off
@fragment
uniform sampler2D _BackdropTex;

vec4 Shade() {
  vec3 halo = texture(_Bloom, v_uv).rgb;
#ifdef WHOLE_PICTURE
  return Source() + vec4(max(halo - 0.75, 0.0) * 0.5, 0.0);
#else
  return texture(_BackdropTex, v_uv) + vec4(halo + Source().rgb * 0.2, Luminance(halo));
#endif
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
