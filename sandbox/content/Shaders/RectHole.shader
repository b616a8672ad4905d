Dims a quad but for a rectangle, given by its lower left and upper right corners in the quad's uv.

@name KELM/RectHole
@queue transparent
@color _Color 0 0 0 0.6
@vector _Hole 0.4 0.4 0.6 0.6
@blend alpha
@depth test
@cull off
@fragment
vec4 Shade() {
  vec2 inside = step(_Hole.xy, v_meshUv) * step(v_meshUv, _Hole.zw);
  return vec4(_Color.rgb, _Color.a * (1.0 - inside.x * inside.y));
}
