// A rectangle over the whole viewport, drawn as a strip of four vertices with no buffer.
uniform float uFlip; // 1 when the picture's top row is at v = 0
out vec2 vUv;

void main()
{
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vUv = vec2(corner.x, mix(corner.y, 1.0 - corner.y, uFlip));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
