uniform sampler2D picture;  // premultiplied

in vec4 color;
in vec2 uv;
out vec4 pixel;

void main() {
    pixel = texture(picture, uv, -0.3) * color;  // the bias prefers the sharper of two mipmaps
}
