// Colours are premultiplied, so one with no alpha adds its light, and glows share a batch with smoke.
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main()
{
    oColor = texture(_MainTex, vUv) * vColor;
}
