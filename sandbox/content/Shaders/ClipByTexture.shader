A quad in its vertex colour, as opaque as its clip texture is over the clip rectangle.

@name KELM/ClipByTexture
@queue transparent
@texture _ClipTex
@vector _ClipRange0 0 0 1 1
@blend alpha
@depth test
@cull off
@fragment
vec4 Shade() {
  vec2 at = v_meshUv * _ClipRange0.zw + _ClipRange0.xy;
  return vec4(v_color.rgb, v_color.a * texture(_ClipTex, at).a);
}
