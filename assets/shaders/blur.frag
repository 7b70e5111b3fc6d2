uniform sampler2D picture;
uniform vec4 reach;  // xy: from one tap to the next

in vec2 uv;
out vec4 pixel;

void main() {
    pixel = texture(picture, uv) * 0.28 + (texture(picture, uv + reach.xy) + texture(picture, uv - reach.xy)) * 0.23 +
            (texture(picture, uv + 2.0 * reach.xy) + texture(picture, uv - 2.0 * reach.xy)) * 0.13;
}
