/*
 * Draws batches of textured quads with OpenGL ES 2, into the window or into a texture. Draw binds
 * the target first, because Bind sets the area and flipped that Scissor and Use calculate with.
 * Each batch then picks its program by the number of its masks: none, one in the shader, or
 * several through the stencil buffer. Colours are blended as premultiplied by alpha. Pictures
 * drawn into a texture are turned upside down, so that their first row in memory is the top one.
 */
#include "platform/GlDevice.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

#include <GLES2/gl2.h>
#include <glm/matrix.hpp>

#include <algorithm>

namespace confetti {
namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t QuadsPerCall = 65536 / 4;

// These are the attribute locations, bound by name before each program is linked, so one set of
// vertex pointers fits all three programs.
enum Attribute : GLuint { Position, Uv, Tint };

// The variant's #define goes directly before this text, and the line break at its start ends that
// #define. toClip holds a scale in xy and an offset in zw.
constexpr const char* VertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 tint;
uniform vec4 toClip;
varying vec2 vUv;
varying vec4 vTint;
#ifdef MASKED
uniform mat3 toMask;
varying vec2 vInMask;
#endif

void main()
{
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
    vUv = uv;
    vTint = tint;
#ifdef MASKED
    vInMask = (toMask * vec3(position, 1.0)).xy;
#endif
})";

// Outside the mask's unit square, cover is 0. With cover 0.25 a pixel keeps 0.25 of its colour, or
// 0.75 when outside is 1; all four channels are scaled because the colour is premultiplied. When
// stencilling, discarded pixels leave no mark in the stencil, so the edge of a mask is hard there.
constexpr const char* FragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 vUv;
varying vec4 vTint;
#ifdef MASKED
uniform sampler2D mask;
uniform vec4 maskUv;
uniform float outside;
varying vec2 vInMask;
#endif

void main()
{
    vec4 color = texture2D(picture, vUv) * vTint;
#ifdef MASKED
    vec2 within = step(0.0, vInMask) * step(vInMask, vec2(1.0));
    float cover = texture2D(mask, mix(maskUv.xy, maskUv.zw, vInMask)).a * within.x * within.y;
    color *= abs(outside - cover);
#endif
#ifdef STENCILLING
    if (color.a < 0.5)
        discard;
#endif
    gl_FragColor = color;
})";

void AttachShader(GLuint program, GLenum kind, const char* variant, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {"#define ", variant, source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks the shader here and keeps it as long as it is attached to the program.
    glDeleteShader(shader);
}

// Reads whatever framebuffer is bound, so callers bind first. Rows come in GL's order, lowest
// first.
Pixels ReadBound(int width, int height)
{
    Pixels pixels{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    return pixels;
}

}

GlDevice::Program::Program(const char* variant) : id(glCreateProgram())
{
    AttachShader(id, GL_VERTEX_SHADER, variant, VertexShader);
    AttachShader(id, GL_FRAGMENT_SHADER, variant, FragmentShader);
    glBindAttribLocation(id, Position, "position");
    glBindAttribLocation(id, Uv, "uv");
    glBindAttribLocation(id, Tint, "tint");
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked)
        throw StartupError("the graphics driver cannot compile OpenGL ES 2 shaders");

    // A variant without one of these uniforms gets -1, which GL ignores when it is set.
    toClip = glGetUniformLocation(id, "toClip");
    toMask = glGetUniformLocation(id, "toMask");
    maskUv = glGetUniformLocation(id, "maskUv");
    outside = glGetUniformLocation(id, "outside");
    // glUniform acts on the program in use. The mask is sampled from unit 1, while picture keeps
    // its default, unit 0.
    glUseProgram(id);
    glUniform1i(glGetUniformLocation(id, "mask"), 1);
}

GlDevice::Program::~Program()
{
    glDeleteProgram(id);
}

GlDevice::Framebuffer::Framebuffer(const Texture& texture)
{
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    // The stencil must be the same size as the texture for the framebuffer to be complete;
    // UseStencil needs it when drawing into a texture.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.Width(), texture.Height());
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Warning("the graphics driver cannot draw into a texture");
}

GlDevice::Framebuffer::~Framebuffer()
{
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(1, &stencil);
}

GlDevice::GlDevice(std::function<Rect()> picture)
    : picture(std::move(picture)), plain("PLAIN"), masked("MASKED"), stencilling("STENCILLING")
{
    // Four corners make two triangles; quad 1 gives 4, 5, 6, 6, 7, 4. The last quad, 16383, ends
    // at index 65535, the most a GLushort holds. The buffer stays bound, as DrawQuads passes an
    // offset into it instead of a pointer.
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < QuadsPerCall; ++quad)
        for (const int corner : {0, 1, 2, 2, 3, 0})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)}, indices.data(),
                 GL_STATIC_DRAW);

    for (const GLuint attribute : {Position, Uv, Tint})
        glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice()
{
    for (const TextureId texture : textures)
        glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &indexBuffer);
}

TextureId GlDevice::CreateTexture(const Pixels& pixels)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // This only warns; the upload is still attempted.
    if (pixels.width > largest || pixels.height > largest)
        Log::Warning("the graphics driver cannot hold a picture of {} by {}", pixels.width, pixels.height);

    TextureId texture = 0;
    glGenTextures(1, &texture);
    textures.insert(texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter needs mipmaps, and none are made here. ES 2 also requires
    // clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // Empty pixels ask for a transparent texture. A null pointer would leave its contents
    // undefined, so zeros are uploaded instead.
    const std::vector<std::uint8_t> clear(pixels.rgba.empty() ? std::size_t{4} * pixels.width * pixels.height : 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 (pixels.rgba.empty() ? clear : pixels.rgba).data());
    return texture;
}

// The rectangle must lie inside the texture, or GL rejects the update.
void GlDevice::UpdateTexture(TextureId texture, int x, int y, const Pixels& pixels)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
}

void GlDevice::DeleteTexture(TextureId texture)
{
    // GL may give a deleted id to a new texture, and Bind would then find the old framebuffer
    // under it.
    framebuffers.erase(texture);
    if (textures.erase(texture))
        glDeleteTextures(1, &texture);
}

void GlDevice::BeginFrame()
{
    drawCalls = 0;
    Bind(nullptr);
    // glClear obeys the scissor, and the whole window has to be cleared, also around the picture's
    // area.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Draw(const DrawList& list, const Texture* target)
{
    Bind(target);
    glEnable(GL_SCISSOR_TEST);
    if (const auto color = list.clearColor) {
        Scissor(list.viewport);
        // Premultiplied like everything drawn: red 1 at alpha 0.5 is cleared as 0.5.
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    for (const Batch& batch : list.batches) {
        const DrawState& state = batch.state;
        Scissor(state.clip.value_or(list.viewport));
        if (state.masks.empty())
            Use(plain);
        else if (state.masks.size() == 1)
            UseMask(list.masks[state.masks.front()], state.outside);
        else
            UseStencil(list, state);
        DrawQuads(batch);
        // UseStencil leaves the test on for the batch's own quads; the next batch must start
        // without it.
        glDisable(GL_STENCIL_TEST);
    }
}

Pixels GlDevice::Read(const Texture& target)
{
    Bind(&target);
    return ReadBound(target.Width(), target.Height());
}

Pixels GlDevice::ReadWindow(int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Pixels pixels = ReadBound(width, height);
    // The window's rows come lowest first, so they are swapped end for end. With a height of 5,
    // rows 0 and 4 and rows 1 and 3 change places and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.At(0, y), pixels.At(0, y + 1), pixels.At(0, height - 1 - y));
    for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4)
        pixels.rgba[alpha] = 255;
    return pixels;
}

void GlDevice::Bind(const Texture* target)
{
    // The framebuffer is made the first time a texture is drawn into, and kept until
    // DeleteTexture.
    glBindFramebuffer(GL_FRAMEBUFFER, target ? framebuffers.try_emplace(target->Id(), *target).first->second.id : 0);
    area = target ? Rect{Vec2(0), Vec2(target->Width(), target->Height())} : picture();
    flipped = target != nullptr;
    const glm::ivec2 min = area.min, size = area.size;
    glViewport(min.x, min.y, size.x, size.y);
}

void GlDevice::Scissor(const Rect& rect) const
{
    // In a texture 100 high, a rectangle from y 10 to 30 becomes a scissor starting at 70, to
    // match the flip in Use.
    const glm::ivec2 min = area.min + Vec2(rect.min.x, flipped ? area.size.y - rect.Max().y : rect.min.y);
    const glm::ivec2 size = rect.size;
    glScissor(min.x, min.y, size.x, size.y);
}

void GlDevice::Use(const Program& program) const
{
    const float up = flipped ? -1 : 1;
    glUseProgram(program.id);
    // Maps 0 to the full size onto -1 to 1. For a texture y runs the other way, from 1 down to -1.
    glUniform4f(program.toClip, 2 / area.size.x, 2 * up / area.size.y, -1, -up);
}

void GlDevice::UseMask(const MaskShape& mask, bool outside) const
{
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = mask.quad;
    const Vec2 origin = bottomLeft.position;
    // The matrix that takes (0,0), (1,0) and (0,1) to three corners of the mask is inverted, so a
    // position inside the mask lands between 0 and 1. The fourth corner is not used: the quad has
    // to be a parallelogram.
    const glm::mat3 toMask = glm::inverse(
        glm::mat3(Vec3(bottomRight.position - origin, 0), Vec3(topLeft.position - origin, 0), Vec3(origin, 1)));

    Use(masked);
    glUniformMatrix3fv(masked.toMask, 1, GL_FALSE, &toMask[0][0]);
    glUniform4f(masked.maskUv, bottomLeft.uv.x, bottomLeft.uv.y, topRight.uv.x, topRight.uv.y);
    glUniform1f(masked.outside, outside ? 1 : 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, mask.texture->Id());
    // Later binds act on the active unit, and DrawQuads expects that to be unit 0.
    glActiveTexture(GL_TEXTURE0);
}

void GlDevice::UseStencil(const DrawList& list, const DrawState& state)
{
    glEnable(GL_STENCIL_TEST);
    // The scissor limits this to the batch's clip, which is all that the batch can touch.
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    Use(stencilling);
    // Each mask writes the same 1, so together they form a union: a pixel counts as inside if at
    // least one mask covers it.
    for (const int mask : state.masks)
        DrawQuads({{list.masks[mask].texture}, {list.masks[mask].quad}});

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(state.outside ? GL_NOTEQUAL : GL_EQUAL, 1, 1);
    // The stencilling program would discard the faint pixels of the batch itself.
    Use(plain);
}

void GlDevice::DrawQuads(const Batch& batch)
{
    if (!batch.state.texture->Id())
        return;
    glBindTexture(GL_TEXTURE_2D, batch.state.texture->Id());
    // Indices start at 0 in each call, so the vertex pointers move on instead: 20000 quads take
    // one call of 16384 and one of 3616. The pointers lead straight into the batch's memory, which
    // must live until glDrawElements returns.
    for (std::size_t first = 0; first < batch.quads.size(); first += QuadsPerCall) {
        const Vertex& vertex = batch.quads[first].front();
        glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.position);
        glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.uv);
        glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertex.color);
        const std::size_t count = std::min(batch.quads.size() - first, QuadsPerCall);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls;
    }
}

}
