// A picture in its own colours. Most of the interface's pixels are drawn with this.
uniform sampler2D uPicture;

in vec2 vUv;
in vec4 vColor;

out vec4 fragColor;

void main()
{
    fragColor = texture(uPicture, vUv) * vColor;
}
