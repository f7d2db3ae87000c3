#pragma once

#include "engine/render/Devices.h"

#include <functional>
#include <map>
#include <set>

namespace confetti {

struct Batch;
struct DrawState;
struct MaskShape;

/// Draws with OpenGL ES 2, in the context that is current.
///
/// A lone sprite mask is applied by the shader, which keeps its edge smooth; where several reach one quad, their union
/// goes through the stencil buffer.
class GlDevice final : public GraphicsDevice {
public:
    /// `picture` tells where in the window the logical screen is, in real pixels.
    explicit GlDevice(std::function<Rect()> picture);
    GlDevice(const GlDevice&) = delete;
    ~GlDevice() override;

    TextureId CreateTexture(const Pixels& pixels) override;
    void UpdateTexture(TextureId texture, int x, int y, const Pixels& pixels) override;
    void DeleteTexture(TextureId texture) override;

    Vec2 ScreenPixels() const override { return picture().size; }
    void BeginFrame() override;
    void Draw(const DrawList& list, const Texture* target) override;
    Pixels Read(const Texture& target) override;

    /// Opaque.
    static Pixels ReadWindow(int width, int height);
    int DrawCalls() const { return drawCalls; }

private:
    struct Program {
        explicit Program(const char* variant);
        Program(const Program&) = delete;
        ~Program();

        unsigned id;
        int toClip, toMask, maskUv, outside;
    };

    struct Framebuffer {
        explicit Framebuffer(const Texture& texture);
        Framebuffer(const Framebuffer&) = delete;
        ~Framebuffer();

        unsigned id = 0, stencil = 0;
    };

    void Bind(const Texture* target);
    void Scissor(const Rect& rect) const;
    void Use(const Program& program) const;
    void UseMask(const MaskShape& mask, bool outside) const;
    void UseStencil(const DrawList& list, const DrawState& state);
    void DrawQuads(const Batch& batch);

    std::function<Rect()> picture;
    Program plain, masked, stencilling;
    unsigned indexBuffer = 0;
    std::set<TextureId> textures;
    std::map<TextureId, Framebuffer> framebuffers;

    /// Of what is bound: where the lists' pixels lie in it, and whether its rows run from the top, as a texture's do.
    Rect area;
    bool flipped = false;
    int drawCalls = 0;
};

}
