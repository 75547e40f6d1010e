uniform vec4 uTop;
uniform vec4 uMiddle;
uniform vec4 uBottom;
in float vDescent;
out vec4 oColor;

void main()
{
    vec4 upper = mix(uTop, uMiddle, min(vDescent * 2.0, 1.0));
    oColor = mix(upper, uBottom, max(vDescent * 2.0 - 1.0, 0.0));
}
