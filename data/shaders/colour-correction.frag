// Multiplies the camera's picture by _Color; the colour's alpha is the strength of the effect.
uniform sampler2D uPicture;
uniform vec4 _Color;
in vec2 vUv;
out vec4 oColor;

void main()
{
    oColor = texture(uPicture, vUv) * vec4(mix(vec3(1.0), _Color.rgb, _Color.a), 1.0);
}
