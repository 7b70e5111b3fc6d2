#include world.glsl

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;

uniform vec4 style;
#define IN_WORLD style.x
#define COVERS style.y

out vec4 color;
out vec2 uv;

void main() {
    gl_Position = Project(position, IN_WORLD);
    color = vec4(vertexColor.rgb, COVERS) * vertexColor.a * (1.0 - FogAt(gl_Position.w) * IN_WORLD);
    uv = vertexUv;
}
