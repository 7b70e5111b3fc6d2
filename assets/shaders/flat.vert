layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;

uniform vec4 screen;  // xy: its size in units

out vec4 color;
out vec2 uv;

void main() {
    gl_Position = vec4(position / screen.xy * 2.0 - 1.0, 1.0, 1.0);  // as far away as can be, for the sky
    color = vec4(vertexColor.rgb, 1.0) * vertexColor.a;
    uv = vertexUv;
}
