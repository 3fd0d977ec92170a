/*
 * Copies the finished picture into a texture and draws it back over the whole viewport through a
 * blurring shader. Beside a vertical edge the colours differ mostly sideways, so `share` nears 1
 * and the pixels above and below get about 85 percent of the neighbours' weight. The program and
 * the copy are kept between calls.
 */
#include "engine/render/EdgeSmoother.h"

#include "engine/base/Strings.h"
#include "engine/host/Device.h"
#include "engine/render/Gl.h"

namespace tarnvale {
namespace {

// Needs no vertex buffer: the ids 0 to 3 give the corners (-1, -1), (1, -1), (-1, 1) and (1, 1),
// in strip order.
constexpr std::string_view kVertexShader = R"(
void main() { gl_Position = vec4(float(gl_VertexID % 2) * 2.0 - 1.0, float(gl_VertexID / 2) * 2.0 - 1.0, -1.0, 1.0); })";

// Five unfiltered reads: the neighbours along an edge are mixed in, those across it hardly at all.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform ivec2 last;
out vec4 result;
vec3 at(int x, int y) { return texelFetch(picture, clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), last), 0).rgb; }
void main() {
    vec3 here = at(0, 0);
    vec3 left = at(-1, 0), right = at(1, 0), below = at(0, -1), above = at(0, 1);
    float acrossX = dot(abs(left - here) + abs(right - here), vec3(1.0));
    float acrossY = dot(abs(below - here) + abs(above - here), vec3(1.0));
    float share = (acrossX + 0.001) / (acrossX + acrossY + 0.002);
    vec3 around = mix(left + right, below + above, mix(0.15, 0.85, share)) * 0.5;
    result = vec4(mix(here, around, 0.55), 1.0);
})";

}  // namespace

bool EdgeSmoother::IsWanted() {
    // Asking for the driver's name needs a current context.
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return Device::QualityLevel() > 0 && !Contains(driver, "llvmpipe") && !Contains(driver, "softpipe");
}

void EdgeSmoother::Apply(glm::ivec2 size) {
    if (!_program) _program = Gl::BuildProgram(kVertexShader, kFragmentShader);
    if (size != _size) {
        // On the first call this deletes texture 0, which GL ignores.
        glDeleteTextures(1, &_copy);
        _copy = Gl::CreateTexture({});
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, size.x, size.y, 0);
        _size = size;
    }
    glBindTexture(GL_TEXTURE_2D, _copy);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
    glUseProgram(_program);
    // Fetching outside the texture is undefined, so the shader clamps to the last pixel, 799 for a
    // width of 800.
    glUniform2i(glGetUniformLocation(_program, "last"), size.x - 1, size.y - 1);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++Gl::DrawCalls();
}

}  // namespace tarnvale
