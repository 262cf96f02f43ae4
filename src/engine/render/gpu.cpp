/*
 * Draws a DrawList with OpenGL ES 2: it brings the atlas texture up to date, uploads the vertices
 * and issues one call per batch, with one of two programs built from the same sources. The
 * constructor binds both buffers, enables the attributes and sets the blending once, and Draw
 * relies on that state still being in place. Capture runs the caller's drawing into a texture and
 * reads it back. The context must be current throughout, also in the destructor.
 */
#include "engine/render/gpu.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

// Maps the virtual screen, whose origin is the bottom left, to the range from -1 to 1: on a screen
// 800 wide, x = 200 becomes -0.5. The define that Attach puts in front decides whether the effects
// are compiled in.
constexpr const char* kVertexShader = R"(
uniform vec2 screenSize;
uniform vec2 uvScale;
attribute vec2 position;
attribute vec4 uvs;
attribute vec4 multiply;
attribute vec4 add;
varying vec2 vUv;
varying vec4 vMultiply;
#ifdef EFFECTS
varying vec2 vMaskUv;
varying vec4 vAdd;
#endif
void main() {
    vUv = uvs.xy * uvScale;
    vMultiply = multiply;
#ifdef EFFECTS
    vMaskUv = uvs.zw * uvScale;
    vAdd = add;
#endif
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Colours are premultiplied by alpha. That is why the added colour is scaled by the texel's alpha,
// which keeps a flash within the picture's shape, and why the mask multiplies all four channels
// and not alpha alone.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D atlas;
varying vec2 vUv;
varying vec4 vMultiply;
#ifdef EFFECTS
varying vec2 vMaskUv;
varying vec4 vAdd;
#endif
void main() {
    vec4 texel = texture2D(atlas, vUv);
    vec4 color = texel * vMultiply;
#ifdef EFFECTS
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vAdd.a) + vAdd.rgb * texel.a;
    color *= texture2D(atlas, vMaskUv).a;
#endif
    gl_FragColor = color;
})";

struct Attribute {
    const char* name;
    GLint components;
    GLenum type;
    size_t offset;
};

// The position in this array is the attribute's index in both programs. An entry must agree with
// the layout of Vertex; "uvs" reads uv and the maskUv after it as one group of four.
constexpr std::array<Attribute, 4> kAttributes{{
    {"position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"uvs", 4, GL_UNSIGNED_SHORT, offsetof(Vertex, uv)},
    {"multiply", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, multiply)},
    {"add", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, add)},
}};

// A failed compile is not checked here, as it makes the link fail, which Link reports. The shader
// is deleted at once because the driver keeps it for as long as the program holds it.
void Attach(GLuint program, GLenum kind, const char* source, bool effects) {
    const GLuint shader = glCreateShader(kind);
    const std::array sources{effects ? "#define EFFECTS\n" : "", source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Leaves the new texture bound, which SizeTexture depends on. Clamping and a filter without
// mipmaps are what OpenGL ES 2 demands of sizes that are not powers of two, as a captured picture
// may have.
GLuint MakeTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Works on the bound texture and leaves its contents undefined until something is uploaded or
// drawn.
void SizeTexture(int width, int height) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

// The atlas's first size, and once the atlas outgrows that, its largest at once. A texture given a new size keeps its
// old storage until the next frame has been drawn, and making one of 64 MB takes a good part of a frame, so it is
// sized anew once at most. A grown atlas may then fill only a part of it.
glm::ivec2 TextureSizeFor(glm::ivec2 atlas) {
    return atlas == glm::ivec2(Atlas::kFirstSide) ? atlas : glm::ivec2(Atlas::kLargestSide);
}

// The last quad's last corner is 16383 * 4 + 3 = 65535, the largest value a GLushort holds.
std::vector<GLushort> QuadIndices() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < DrawList::kQuadsPerBatch; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

// OpenGL ES 2 cannot offset indices, so each batch moves the attributes instead.
void PointAttributesAt(int quad) {
    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        const Attribute& attribute = kAttributes[i];
        const size_t offset = static_cast<size_t>(quad) * 4 * sizeof(Vertex) + attribute.offset;
        // Whole numbers are normalised, so 65535 in a uv and 255 in a colour reach the shader as
        // 1, while positions pass unchanged. The last argument is a byte offset into the bound
        // vertex buffer.
        glVertexAttribPointer(i, attribute.components, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }
}

}  // namespace

Gpu::Gpu() : plain(Link(false)), withEffects(Link(true)), texture(MakeTexture()) {
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    for (GLuint i = 0; i < kAttributes.size(); ++i) glEnableVertexAttribArray(i);

    const std::vector<GLushort> indices = QuadIndices();
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // For premultiplied colours. One whose alpha is 0 hides nothing and only adds its light, so
    // additive painting needs no other blend mode.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Gpu::~Gpu() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteTextures(1, &texture);
    glDeleteProgram(withEffects.id);
    glDeleteProgram(plain.id);
}

Gpu::Program Gpu::Link(bool effects) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexShader, effects);
    Attach(program, GL_FRAGMENT_SHADER, kFragmentShader, effects);
    // Must come before linking, since a binding only takes effect at the next link. Equal indices
    // let both programs share the enabled attributes.
    for (GLuint i = 0; i < kAttributes.size(); ++i) glBindAttribLocation(program, i, kAttributes[i].name);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("the graphics driver refused the shader: {}", reason.data()));
    }
    return {program, glGetUniformLocation(program, "screenSize"), glGetUniformLocation(program, "uvScale")};
}

void Gpu::Clear(Color color) {
    // Alpha is 1 whatever the colour's own, and the blending keeps it there, so the background is
    // opaque.
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Clear(Color color, const Rect& area) {
    // glClear ignores the viewport, so only the scissor can confine it.
    glScissor(RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Width()), RoundToInt(area.Height()));
    glEnable(GL_SCISSOR_TEST);
    Clear(color);
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::UpdateTexture(DrawList& list) {
    // Bound anew each time, because Capture binds a texture of its own and deletes it.
    glBindTexture(GL_TEXTURE_2D, texture);
    // Sizing comes before the uploads, as it discards what the texture held.
    if (const glm::ivec2 size = TextureSizeFor(list.atlas.Size()); size != textureSize) {
        textureSize = size;
        SizeTexture(size.x, size.y);
    }
    for (const auto& [x, y, bitmap] : list.atlas.TakeUploads()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }
}

void Gpu::Draw(DrawList& list, const Rect& viewport) {
    UpdateTexture(list);
    glViewport(RoundToInt(viewport.min.x), RoundToInt(viewport.min.y), RoundToInt(viewport.Width()),
               RoundToInt(viewport.Height()));
    // Replaces the whole buffer, so the driver need not wait for a frame still reading the old
    // one.
    glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices()).size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    for (const DrawList::Batch& batch : list.Batches()) {
        const Program& program = batch.effects ? withEffects : plain;
        glUseProgram(program.id);
        // Uniforms belong to a program, so they are set after glUseProgram, for each batch.
        glUniform2f(program.screenSize, list.ScreenSize().x, list.ScreenSize().y);
        // Of two powers of two, so that the texels sampled are exactly those of a texture of the atlas's own size.
        const Vec2 uvScale = Vec2(list.atlas.Size()) / Vec2(textureSize);
        // If the atlas has half the texture's side, the scale is 0.5 and a uv of 1 lands in the
        // middle of the texture.
        glUniform2f(program.uvScale, uvScale.x, uvScale.y);
        PointAttributesAt(batch.firstQuad);
        // Every batch reads the index buffer from its start, PointAttributesAt having moved vertex
        // 0 to the batch's first quad.
        glDrawElements(GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_SHORT, nullptr);
    }
}

void Gpu::Finish() {
    glFinish();
}

// The drawing goes wherever the bound framebuffer leads, so `draw` must not bind another. If the
// driver cannot draw into such a texture, `draw` is not run, and the exception waits until
// everything made here is deleted.
Bitmap Gpu::Capture(int width, int height, const std::function<void()>& draw) {
    const GLuint target = MakeTexture();
    SizeTexture(width, height);
    GLuint frameBuffer = 0;
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    Bitmap bitmap;
    if (complete) {
        bitmap = Bitmap(width, height);
        draw();
        // Four bytes a pixel keep each row a multiple of four, as the default packing expects, so
        // rows follow one another without gaps at any width.
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frameBuffer);
    glDeleteTextures(1, &target);
    if (!complete) throw std::runtime_error(fmt::format("cannot draw a picture of {} x {}", width, height));

    // OpenGL's rows run from the bottom.
    for (int y = 0; y < height / 2; ++y) {
        // Of 5 rows, 0 changes places with 4 and 1 with 3, and the middle one stays.
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
    }
    return bitmap;
}

}  // namespace engine
