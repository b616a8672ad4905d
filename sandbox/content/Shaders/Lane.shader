A rectangle for projectors, sharp at any size. It grows brighter along the projector's up axis.

@name KELM/Lane
@queue transparent
@color _TintColor 1 1 1 1
@float _Fill 0.3
@blend alpha
@depth test
@fragment
vec4 Shade() {
  vec2 uv = ProjectedUv();
  vec2 pixels = min(uv, 1.0 - uv) / max(fwidth(uv), vec2(1e-5));
  float inside = min(pixels.x, pixels.y);
  float rim = 1.0 - smoothstep(2.5, 3.5, inside);
  float cover = smoothstep(0.0, 1.0, inside) * max(rim, _Fill * (0.5 + uv.y));
  return vec4(_TintColor.rgb, _TintColor.a * cover * Clearness());
}
