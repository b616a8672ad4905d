Lays the new picture thinly over the earlier ones.

@name KELM/Screen/Smear
@texture _MainTex
@float _AccumOrig 1
@blend alpha
@cull off
@depth off
@fragment
vec4 Shade() { return vec4(texture(_MainTex, v_uv).rgb, _AccumOrig); }
