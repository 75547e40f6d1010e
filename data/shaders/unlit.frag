uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _alpha;
uniform float uCover; // 0 for an additive material
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main()
{
    oColor = texture(_MainTex, vUv) * vColor * vec4(_Color.rgb, uCover) * (_Color.a * _alpha);
}
