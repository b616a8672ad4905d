A ring, disc or sector for projectors, sharp at any size. The sector opens along the projector's up axis.

@name KELM/Ring
@queue transparent
@color _TintColor 1 1 1 1
@float _Thickness 0.1
@float _Fill 0.2
@float _Angle 360
@blend alpha
@depth test
@fragment
vec4 Shade() {
  vec2 place = ProjectedUv() * 2.0 - 1.0;
  float away = length(place);
  float soft = max(fwidth(away), 1e-4);
  float inside = 0.98 - away;
  if (_Angle < 360.0) {
    float spare = radians(_Angle) * 0.5 - abs(atan(place.x, place.y));
    inside = min(inside, away * sin(clamp(spare, -1.5, 1.5)));
  }
  float rim = 1.0 - smoothstep(-soft, soft, inside - _Thickness);
  float cover = smoothstep(-soft, soft, inside) * max(rim, _Fill * (0.4 + 0.6 * away));
  return vec4(_TintColor.rgb, _TintColor.a * cover * Clearness());
}
