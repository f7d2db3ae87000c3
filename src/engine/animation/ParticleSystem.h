#pragma once

#include "engine/render/Renderer.h"

namespace confetti {

struct ParticleEmitter;
struct ParticleSettings;

/// Throws out small pictures, as content/README.md describes. It rests while its node is inactive. Unless its settings
/// say otherwise it plays when it is switched on, until Stop is called. `color` tints all of it.
class ParticleSystem final : public Renderer {
public:
    void Load(const Data& data) override;
    void Awake() override;
    void OnEnable() override;
    void Animate() override;
    void Draw(Painter& painter) const override;

    /// Starts emitting, unless it is already.
    void Play();
    /// Emits no more. The particles that are out live on.
    void Stop();
    void SetPlaying(bool play) { play ? Play() : Stop(); }
    /// It was not stopped, and has something out or still to come.
    bool IsPlaying() const { return emitting || (!stopped && !particles.empty()); }
    std::size_t ParticleCount() const { return particles.size(); }

    /// Particles born from now on have this colour instead of one of their `colors`.
    void SetStartColor(Color newColor) { startColor = newColor; }

private:
    /// In a drawing's pixels from the node, y up; or in the world, if its emitter says so.
    struct Particle {
        const ParticleEmitter* emitter;
        const Sprite* sprite;
        Vec2 position, velocity;
        /// A drawing's pixel in its space.
        float pixel;
        float age, life;
        float scale, angle, spin;
        /// Sets its swaying and fluttering apart from the others'.
        float phase;
        Color color;
    };

    void Emit(const ParticleEmitter& emitter, const Mat4& toWorld);
    void Spawn(const ParticleEmitter& emitter, const Mat4& toWorld, float placeInFan);
    static void DrawParticle(const Particle& particle, Painter& painter);
    Mat4 PixelsToWorld() const;

    std::shared_ptr<const ParticleSettings> settings;
    /// By emitter, then oldest first.
    std::vector<Particle> particles;
    std::optional<Color> startColor;
    /// Where the node was a step ago, so that a fast one leaves an unbroken trail.
    std::optional<Vec2> lastPosition;
    int steps = 0;
    bool emitting = false, stopped = false, inPanel = false;
};

}
