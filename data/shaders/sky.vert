// A band across the top of the view, behind everything else.
uniform float uHeight; // as a share of the view
uniform float uUp;     // -1 when drawing upside down
out float vDescent;

void main()
{
    vDescent = float(gl_VertexID >> 1);
    gl_Position = vec4(float(gl_VertexID & 1) * 2.0 - 1.0, (1.0 - 2.0 * uHeight * vDescent) * uUp, 0.0, 1.0);
}
