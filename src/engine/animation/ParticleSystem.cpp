/*
 * Emits, moves and draws particles as described by settings that instances share. Each Animate
 * first moves and removes the living particles, then lets every emitter spawn what is due in this
 * step, and works out whether any emitter still has steps to come. Particles live in pixels of the
 * node's space, or in world units if their emitter says so, with a factor that converts pixel
 * amounts. They stay sorted by emitter, which Spawn keeps up and Draw uses to change the transform
 * rarely.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/Curve.h"
#include "engine/animation/ParseOnce.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace confetti {
namespace {

constexpr float FullTurn = glm::two_pi<float>();
constexpr int Forever = std::numeric_limits<int>::max();

// Equal bounds give a fixed value, but still take one random draw.
float Within(Vec2 range)
{
    return Lerp(range.x, range.y, Random::Range(0.0f, 1.0f));
}

/// Degrees clockwise from up.
Vec2 Heading(float degrees)
{
    // Sine and cosine are swapped against the usual, so 0 gives (0, 1), up, and 90 gives (1, 0),
    // right.
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

std::vector<Data> OneOrMany(const Data& data)
{
    return data.IsList() || !data ? data.Items() : std::vector{data};
}

}

/// One kind of particle and how it comes out. Each Vec2 but `offset` and `area` is a range to pick from.
struct ParticleEmitter {
    ParticleEmitter(const Data& own, const Data& shared)
    {
        // An emitter's own member wins, and the system's fills in what it leaves out.
        const auto get = [&](const char* name) { return own[name] ? own[name] : shared[name]; };

        for (const Data& path : get("sprites").Items())
            if (SpritePtr sprite = Sprite::Named(path))
                sprites.push_back(std::move(sprite));
        for (const Data& color : OneOrMany(get("colors")))
            colors.push_back(color.AsColor());

        burst = get("burst").Int();
        rate = get("rate").Float();
        delay = Time::StepsIn(get("delay").Float());
        period = Time::StepsIn(get("every").Float());
        // A given duration lasts at least one step. Without one, a rate or a period goes on
        // forever, while a plain burst needs just its single step.
        if (get("duration"))
            duration = std::max(Time::StepsIn(get("duration").Float()), 1);
        else
            duration = rate > 0 || period > 0 ? Forever : 1;

        // Content counts y downwards, and particles count it upwards.
        offset = get("offset").AsVec2() * Vec2(1, -1);
        area = get("area").AsVec2();
        radius = get("radius").AsVec2();
        direction = get("direction").Float();
        spread = get("spread").Float(360);
        inWorld = get("space").String() == "world";

        life = get("life").AsVec2(Vec2(1));
        speed = get("speed").AsVec2();
        gravity = get("gravity").Float();
        // Worked out once for a whole step. The exponential makes the loss over a second
        // independent of the step's length: a drag of 1 leaves about 37 % of the speed.
        slowing = std::exp(-get("drag").Float() * Time::Delta);
        size = get("size").AsVec2();
        angle = get("rotate").AsVec2();
        spin = get("spin").AsVec2();
        aligned = get("align").Bool();
        sway = get("sway").Float();
        flutter = get("flutter").Float();

        scale = Curve(get("scale"));
        alpha = Curve(get("alpha"));
        tint = Curve(get("tint"));
    }

    std::vector<SpritePtr> sprites;
    std::vector<Color> colors;
    int burst;
    float rate;
    /// In steps.
    int delay, period, duration;

    Vec2 offset, area, radius;
    float direction, spread;
    bool inWorld;

    Vec2 life, speed, size, angle, spin;
    float gravity, sway, flutter;
    /// What is left of the speed after a step.
    float slowing;
    bool aligned;
    /// Over a life from 0 to 1.
    Curve scale, alpha, tint;
};

struct ParticleSettings {
    explicit ParticleSettings(const Data& data) : playOnEnable(data["play"].Bool(true))
    {
        for (const Data& emitter : data["emitters"].Items())
            emitters.emplace_back(emitter, data);
        // Without a list of emitters, the system's own data describes the only one.
        if (emitters.empty())
            emitters.emplace_back(data, data);
    }

    // Particles point into this list, and its order is the order in which they are drawn, so it
    // must not change while any are alive.
    std::vector<ParticleEmitter> emitters;
    bool playOnEnable;
};

void ParticleSystem::Load(const Data& data)
{
    Renderer::Load(data);
    settings = ParseOnce<ParticleSettings>(data);
}

void ParticleSystem::Awake()
{
    if (!settings)
        settings = ParseOnce<ParticleSettings>(Data());
    inPanel = GetNode()->Get<RectTransform>() != nullptr;
    // A clone starts afresh.
    particles.clear();
    steps = 0;
}

void ParticleSystem::OnEnable()
{
    // Otherwise the first particles would be strung out from where the node was before it was
    // disabled.
    lastPosition.reset();
    // After Stop, enabling does not start it again; that takes a call of Play.
    if (settings->playOnEnable && !stopped && !IsPlaying())
        Play();
}

void ParticleSystem::Play()
{
    stopped = false;
    // Playing while it already emits does not start the steps over.
    if (!std::exchange(emitting, true))
        steps = 0;
}

void ParticleSystem::Stop()
{
    stopped = true;
    // Only the emission ends; Animate goes on with the living particles until their time is up.
    emitting = false;
}

void ParticleSystem::Animate()
{
    for (Particle& particle : particles) {
        particle.age += Time::Delta;
        particle.velocity.y -= particle.emitter->gravity * particle.pixel * Time::Delta;
        particle.velocity *= particle.emitter->slowing;
        particle.position += particle.velocity * Time::Delta;
        particle.angle += particle.spin * Time::Delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting)
        return lastPosition.reset();

    const Mat4 toWorld = PixelsToWorld();
    // Found anew in each step and kept true while any emitter has a step left. With delay 3 and
    // duration 1, step 2 gives 3 - 3 = 0 < 1 and goes on, and step 3 gives 1 and ends it.
    emitting = false;
    for (const ParticleEmitter& emitter : settings->emitters) {
        Emit(emitter, toWorld);
        emitting = emitting || steps + 1 - emitter.delay < emitter.duration;
    }
    ++steps;
    lastPosition = Vec2(toWorld[3]);
}

void ParticleSystem::Emit(const ParticleEmitter& emitter, const Mat4& toWorld)
{
    const int step = steps - emitter.delay;
    if (step < 0 || step >= emitter.duration || emitter.sprites.empty())
        return;

    // A burst is spread evenly, with a little play, as a few random directions look lopsided.
    if (emitter.period > 0 ? step % emitter.period == 0 : step == 0)
        for (int i = 0; i < emitter.burst; ++i)
            Spawn(emitter, toWorld,
                  (static_cast<float>(i) + Random::Range(0.2f, 0.8f)) / static_cast<float>(emitter.burst));

    // The difference of two running totals, so fractions are not lost to rounding. At 60 steps a
    // second, a rate of 90 has totals 1, 3, 4 and 6, and spawns 1, 2, 1 and 2.
    const auto dueBy = [&](int at) { return static_cast<int>(1.0 * at * emitter.rate / Time::StepsPerSecond); };
    const int count = dueBy(step + 1) - dueBy(step);
    for (int i = 1; i <= count; ++i) {
        Mat4 onTheWay = toWorld;
        // Spreads the step's particles over the way that the node has moved, so a fast one leaves
        // no clumps. Of two, one starts halfway and one at the new place. It matters only for
        // emitters in world space, as Spawn ignores the matrix for others.
        if (lastPosition)
            onTheWay[3] = {Lerp(*lastPosition, Vec2(toWorld[3]), static_cast<float>(i) / static_cast<float>(count)), 0,
                           1};
        // Steps of the golden ratio keep those that follow each other apart.
        const double place = (dueBy(step) + i) * glm::golden_ratio<double>();
        // Only the fraction counts: the first places are about 0.62, 0.24 and 0.85, before the
        // random part is added.
        Spawn(emitter, onTheWay, static_cast<float>(std::fmod(place + Random::Range(0.0f, 0.2f), 1)));
    }
}

// The place runs from 0 to 1 across the spread, centred on the direction. With direction 0 and
// spread 90, places 0, 0.5 and 1 head to -45, 0 and 45 degrees.
void ParticleSystem::Spawn(const ParticleEmitter& emitter, const Mat4& toWorld, float placeInFan)
{
    // One draw to a statement: the order of arguments would differ between compilers.
    const Vec2 heading = Heading(emitter.direction + emitter.spread * (placeInFan - 0.5f));
    Particle particle{};
    particle.emitter = &emitter;
    particle.sprite = Random::Pick(emitter.sprites).get();
    particle.position = emitter.offset + heading * Within(emitter.radius);
    particle.position.x += emitter.area.x * Random::Range(-0.5f, 0.5f);
    particle.position.y += emitter.area.y * Random::Range(-0.5f, 0.5f);
    particle.velocity = heading * Within(emitter.speed);
    particle.pixel = 1;
    // At least one step, which also keeps DrawParticle from dividing by 0.
    particle.life = std::max(Within(emitter.life), Time::Delta);
    // The size is a width, and the height follows in proportion: 32 for a sprite 64 wide gives the
    // scale 0.5. Without a size the sprite keeps its own.
    particle.scale = emitter.size.y > 0 ? Within(emitter.size) / particle.sprite->size.x : 1;
    particle.angle = Within(emitter.angle);
    particle.spin = Within(emitter.spin);
    particle.phase = Random::Range(0.0f, FullTurn);
    particle.color = startColor.value_or(emitter.colors.empty() ? Color(1) : Random::Pick(emitter.colors));
    if (emitter.inWorld) {
        // The 1 lets the matrix move the position, while the 0 below keeps its translation out of
        // the velocity.
        particle.position = Vec2(toWorld * glm::vec4(particle.position, 0, 1));
        particle.velocity = Vec2(toWorld * glm::vec4(particle.velocity, 0, 0));
        // The length of one upward pixel in the world, by which gravity, size and sway are
        // multiplied later.
        particle.pixel = glm::length(Vec2(toWorld[1]));
    }
    // Puts the particle after those of its own and earlier emitters. Addresses can be compared
    // because all emitters lie in one vector.
    const auto behind = [&](const Particle& other) { return other.emitter <= &emitter; };
    particles.insert(std::partition_point(particles.begin(), particles.end(), behind), particle);
}

Mat4 ParticleSystem::PixelsToWorld() const
{
    const Node& node = *GetNode();
    if (!inPanel)
        return glm::scale(node.WorldMatrix(), Vec3(1 / PixelsPerUnit));
    // A panel is in pixels already, so the node's own scale is left out.
    const Mat4 placed = glm::translate(node.Parent() ? node.Parent()->WorldMatrix() : Mat4(1), node.LocalPosition());
    return glm::rotate(placed, glm::radians(node.LocalAngles().z), Vec3(0, 0, 1));
}

void ParticleSystem::Draw(Painter& painter) const
{
    const ParticleEmitter* emitter = nullptr;
    for (const Particle& particle : particles) {
        // The exchange has already stored the new emitter when the body runs, so the transform is
        // set once for each run of particles from one emitter.
        if (std::exchange(emitter, particle.emitter) != particle.emitter)
            painter.SetTransform(emitter->inWorld ? Mat4(1) : PixelsToWorld());
        DrawParticle(particle, painter);
    }
}

void ParticleSystem::DrawParticle(const Particle& particle, Painter& painter)
{
    constexpr float swaysPerSecond = 0.6f;
    const ParticleEmitter& emitter = *particle.emitter;
    const float lived = particle.age / particle.life;
    const auto wave = [&](float perSecond) { return std::sin(particle.phase + particle.age * perSecond * FullTurn); };

    Vec2 scale = Vec2(emitter.scale.At(lived)) * particle.scale * particle.pixel;
    // The wave runs between -1 and 1, so the height shrinks, turns over and grows again like a
    // tumbling piece of paper.
    if (emitter.flutter > 0)
        scale.y *= wave(emitter.flutter);
    const bool aligned = emitter.aligned && particle.velocity != Vec2(0);
    // With x before y, the angle is clockwise from up, as Heading expects. A particle at rest has
    // no course and keeps its own angle.
    const float course = aligned ? glm::degrees(std::atan2(particle.velocity.x, particle.velocity.y)) : 0;
    const Vec2 up = Heading(particle.angle + course), right(up.y, -up.x);
    // Subtracting the wave at frequency 0, its value at birth, starts the sway at 0, so no
    // particle jumps aside from where it was spawned.
    const Vec2 centre = particle.position + Vec2(emitter.sway * particle.pixel * (wave(swaysPerSecond) - wave(0)), 0);

    const Vec2 low = -particle.sprite->pivot * scale, high = low + particle.sprite->size * scale;
    const auto corner = [&](float x, float y) { return centre + right * x + up * y; };
    // Some easings, such as "out-back", overshoot their keys, so the result is brought back into
    // range.
    const Color overLife = glm::clamp(Color(emitter.tint.At(lived), emitter.alpha.At(lived).x), 0.0f, 1.0f);
    painter.Quad(
        *particle.sprite,
        Painter::Corners{corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y)},
        particle.color * overLife);
}

}
