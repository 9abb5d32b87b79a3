// Particle systems as data: playing or not, duration, lifetime, looping and a start colour picked
// per play from a two-colour range. No particles are simulated; the front end draws from this.
#pragma once

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace engine {

// Start colour: one colour, or a random blend between two, drawn once per play from the engine's
// shared random numbers.
struct ColorRange {
    Color min{1};
    Color max{1};
    bool twoColors = false;
    void VisitFields(FieldReader& f) { f("min", min)("max", max)("twoColors", twoColors); }
};

enum class StopAction { None = 0, Disable = 1, Destroy = 2 };

// Emits for `duration` seconds (for ever when looping) and plays on until its last particles have
// lived `startLifetime` more; then it stops itself and runs its stop action. Stop() ends the
// emission and the play at once; the particles out still live out their lifetime (alive).
class ParticleSystem : public Component {
public:
    float duration = 5;
    float startLifetime = 5;
    bool looping = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    ColorRange startColor;
    StopAction stopAction = StopAction::None;

    // Restarts from the beginning, with a new start colour; children's systems too when asked.
    void Play(bool withChildren = true);
    // Ends emission; `clear` also removes the particles out, finishing at once.
    void Stop(bool withChildren = true, bool clear = false);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (looping || time_ < duration); }
    bool isAlive() const { return alive_; }  // playing, or particles still out
    float time() const { return time_; }         // since the last play
    // The start colour of the present play.
    Color currentStartColor() const { return currentColor_; }

    void OnEnable() override;
    void OnFrame() override;
    void VisitFields(FieldReader& f) override;

private:
    void Finish();

    bool playing_ = false;
    bool alive_ = false;
    float time_ = 0;
    float stoppedAt_ = 0;
    Color currentColor_{1};
};

}  // namespace engine
