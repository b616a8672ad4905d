Leaves no trace at all.

@name KELM/Actor/Unseen
@nocolor
@depth test
@fragment
vec4 Shade() { return vec4(0.0); }
