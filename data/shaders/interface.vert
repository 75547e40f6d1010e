layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aStyle;

uniform vec2 uCanvasSize;

out vec2 vUv;
out vec4 vColor;
flat out vec2 vStyle;

void main()
{
    vUv = aUv;
    vColor = aColor;
    vStyle = aStyle;
    gl_Position = vec4(2.0 * aPosition / uCanvasSize, 0.0, 1.0);
}
