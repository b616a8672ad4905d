A figure of glass, brightest at its edges. The first pass leaves only its nearest surface to be drawn.

@name KELM/Actor/Veil
@queue transparent
@color _Color 0.7 0.9 1 0.6
@pass
@nocolor
@fragment
vec4 Shade() { return vec4(0.0); }
@pass
@blend alpha
@depth test
@fragment
vec4 Shade() {
  float rim = 1.0 - abs(dot(normalize(v_normal), ToEye()));
  return vec4(mix(v_color.rgb, _Color.rgb, 0.6), _Color.a * (0.45 + 0.8 * rim) * Clearness());
}
