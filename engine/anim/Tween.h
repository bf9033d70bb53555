#pragma once
// Tweens: a value moved from a start to an end over a duration, with an ease,
// a delay, loops, and callbacks; and sequences that lay tweens out on a time
// line. Every tween advances with the runtime's clock in the PostLateUpdate
// phase (scaled game time unless set to real time), so a manual clock drives
// them exactly.
//
// A tween is made playing and held by the tween manager until it completes
// or is killed; callers keep the shared pointer only to add settings, query
// or kill it. Settings are read when the tween first advances, so they may
// be chained right after creation:
//
//   tween::move_local(t, {0, 100, 0}, 0.5f)->set_ease(Ease::OutBack).on_complete([] { ... });
//
// A tween bound to a target (the shortcuts bind theirs) stops quietly, with
// no further callback, once the target is destroyed. A tween takes its start
// value when it first starts (after its delay) and keeps it for every loop.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/platform/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Runtime;
class Sequence;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;

    // Settings; each gives the tween back for chaining.
    Tween& set_ease(Ease ease, float amplitude = -1, float period = -1);
    // count: -1 for ever; a count below 1 otherwise plays once.
    Tween& set_loops(int count, LoopType type = LoopType::Restart);
    Tween& set_delay(float seconds);
    // Real time ignores the time scale (and so a paused game).
    Tween& set_real_time(bool real_time);
    // Binds the tween to an object: kill_tweens_of finds it, and it stops once the object is gone.
    Tween& set_target(const Object* target);
    Tween& on_start(Callback callback);
    Tween& on_update(Callback callback);         // after every step that moved the value
    Tween& on_step_complete(Callback callback);  // at the end of every loop
    Tween& on_complete(Callback callback);
    Tween& on_kill(Callback callback);  // when killed, completed or not

    // Ends the tween; with complete, it first jumps to its end and calls its completion.
    void kill(bool complete = false);

    bool is_complete() const { return m_complete; }
    bool is_killed() const { return m_killed; }
    // Neither complete nor killed.
    bool is_active() const { return !m_complete && !m_killed; }
    bool is_started() const { return m_started; }
    bool real_time() const { return m_real_time; }
    float duration() const { return m_duration; }
    float delay() const { return m_delay; }
    int loops() const { return m_loops; }
    LoopType loop_type() const { return m_loop_type; }
    Ease ease() const { return m_ease; }
    // Seconds since it was made, delay included.
    double elapsed() const { return m_elapsed; }
    // Delay plus all loops; negative for ever.
    double full_duration() const;
    const void* target() const { return m_target; }
    bool in_sequence() const { return m_in_sequence; }

    // Advances by seconds; the manager calls it (and a sequence for its children).
    void advance(double seconds) { goto_time(m_elapsed + seconds); }
    // Moves to a time since creation (delay included), calling what it passes.
    void goto_time(double time);

protected:
    explicit Tween(float duration) : m_duration(duration < 0 ? 0 : duration) {}

    // Takes the start value; called once, when the delay has passed.
    virtual void start_values() {}
    // Applies the state at a fraction of one loop (eased already for a plain tween).
    virtual void apply(float eased) = 0;
    // A sequence applies raw loop time instead of an eased value.
    virtual void apply_loop_time(float fraction, bool restarted);
    // Puts a started tween back to its start, for a sequence that restarts.
    void rewind();

    bool target_gone() const;

    float m_duration;

private:
    friend class Sequence;
    friend class TweenManager;

    float m_delay = 0;
    int m_loops = 1;
    LoopType m_loop_type = LoopType::Restart;
    Ease m_ease = Ease::OutQuad;
    bool m_ease_set = false;  // set_ease was called: the manager's default does not apply
    float m_amplitude = -1;
    float m_period = -1;
    bool m_real_time = false;
    const Object* m_target = nullptr;
    std::weak_ptr<detail::LivenessToken> m_target_token;
    bool m_has_target = false;

    Callback m_on_start, m_on_update, m_on_step_complete, m_on_complete, m_on_kill;

    double m_elapsed = 0;
    int m_current_loop = 0;
    int m_completed_loops = 0;
    bool m_started = false;
    bool m_complete = false;
    bool m_killed = false;
    bool m_in_sequence = false;
};

using TweenPtr = std::shared_ptr<Tween>;

// A value tween: reads the start through a getter (or takes a given start)
// and hands each step's value to a setter.
template <typename T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Lerp = T (*)(const T& from, const T& to, float t);

    ValueTween(Getter getter, Setter setter, T end, float duration, Lerp lerp)
        : Tween(duration), m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end), m_lerp(lerp) {}
    // Makes the end relative: start + end.
    void set_relative(bool relative) { m_relative = relative; }
    void set_from(T from) {
        m_start = from;
        m_has_from = true;
    }
    const T& start_value() const { return m_start; }
    const T& end_value() const { return m_to; }

protected:
    void start_values() override {
        if (!m_has_from && m_getter) m_start = m_getter();
        m_to = m_end;
        if constexpr (requires(T a, T b) { a + b; })
            if (m_relative) m_to = m_start + m_end;
    }
    void apply(float eased) override {
        if (m_setter) m_setter(m_lerp(m_start, m_to, eased));
    }

private:
    Getter m_getter;
    Setter m_setter;
    T m_start{};
    T m_end{};
    T m_to{};
    Lerp m_lerp;
    bool m_has_from = false;
    bool m_relative = false;
};

// Tweens laid out on a time line: append places after everything so far,
// join places beside the last appended, insert at a time.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0) { set_ease(Ease::Linear); }

    Sequence& append(const TweenPtr& tween);
    Sequence& join(const TweenPtr& tween);
    Sequence& insert(float at, const TweenPtr& tween);
    Sequence& append_interval(float seconds);
    Sequence& prepend_interval(float seconds);
    Sequence& append_callback(Callback callback);
    Sequence& insert_callback(float at, Callback callback);

    int child_count() const { return static_cast<int>(m_items.size()); }

protected:
    void apply(float) override {}
    void apply_loop_time(float fraction, bool restarted) override;

private:
    struct Item {
        float start = 0;
        TweenPtr tween;  // null for a callback
        Callback callback;
    };
    bool adopt(const TweenPtr& tween);
    void grow_to(float end);

    std::vector<Item> m_items;
    float m_last_append_start = 0;
    double m_last_time = -1;
};

using SequencePtr = std::shared_ptr<Sequence>;

// The runtime's tweens: a per-runtime service that advances them after LateUpdate.
class TweenManager {
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void add(const TweenPtr& tween);
    // One step: scaled tweens by scaled_dt, real-time ones by real_dt.
    void update(float scaled_dt, float real_dt);
    // Kills every playing tween bound to target; answers how many.
    int kill_target(const void* target, bool complete);
    int kill_all(bool complete);
    int playing_count() const;

    // The ease of every tween added from now on that sets none of its own
    // (OutQuad until changed).
    Ease default_ease() const { return m_default_ease; }
    void set_default_ease(Ease ease) { m_default_ease = ease; }

private:
    void sweep();

    Runtime& m_runtime;
    int m_hook = 0;
    std::vector<TweenPtr> m_tweens;
    std::vector<TweenPtr> m_added;  // made during an update; join after it
    bool m_updating = false;
    Ease m_default_ease = Ease::OutQuad;
};

}  // namespace engine
