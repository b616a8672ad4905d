Keeps labels out of a picture of reduced size: they are drawn over it afterwards, sharp.

@name sp2d/fontInSceneFirst
@queue transparent
@blend alpha
@depth test
@fragment
vec4 Shade() { return vec4(0.0); }
