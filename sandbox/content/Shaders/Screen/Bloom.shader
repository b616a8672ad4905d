A scene's bloom. "_Parameter" holds the spread in x, the threshold in z and the strength in w.

@name KELM/Screen/Bloom
@texture _MainTex
@texture _Bloom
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
vec4 Shade() { return Source() + vec4(texture(_Bloom, v_uv).rgb, 0.0); }

@pass
@cull off
@depth off
@fragment
vec4 Shade() { return max(Shrunk() - _Parameter.z, 0.0) * _Parameter.w; }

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
