/*
 * Moves tweens through time and lays them out in sequences. The manager's hook calls update in
 * PostLateUpdate, which advances the active tweens outside a sequence; goto_time turns the new
 * elapsed time into a loop and a fraction, applies it and then runs the callbacks. A sequence is
 * itself a tween whose apply_loop_time drives its children through their goto_time, so sequences
 * can nest. Callbacks may kill tweens or add new ones, which is why the code checks m_killed again
 * after them and holds shared pointers while it works.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Runtime.h"

namespace engine {

Tween& Tween::set_ease(Ease ease, float amplitude, float period) {
    m_ease = ease;
    m_ease_set = true;
    m_amplitude = amplitude;
    m_period = period;
    return *this;
}

Tween& Tween::set_loops(int count, LoopType type) {
    m_loops = count < 0 ? -1 : std::max(count, 1);
    m_loop_type = type;
    return *this;
}

Tween& Tween::set_delay(float seconds) {
    m_delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::set_real_time(bool real_time) {
    m_real_time = real_time;
    return *this;
}

Tween& Tween::set_target(const Object* target) {
    m_target = target;
    m_has_target = target != nullptr;
    // The token tells whether the object still lives, so target_gone can ask it before it touches
    // the raw m_target.
    m_target_token =
        target ? std::weak_ptr<detail::LivenessToken>(target->liveness()) : std::weak_ptr<detail::LivenessToken>();
    return *this;
}

Tween& Tween::on_start(Callback callback) {
    m_on_start = std::move(callback);
    return *this;
}
Tween& Tween::on_update(Callback callback) {
    m_on_update = std::move(callback);
    return *this;
}
Tween& Tween::on_step_complete(Callback callback) {
    m_on_step_complete = std::move(callback);
    return *this;
}
Tween& Tween::on_complete(Callback callback) {
    m_on_complete = std::move(callback);
    return *this;
}
Tween& Tween::on_kill(Callback callback) {
    m_on_kill = std::move(callback);
    return *this;
}

double Tween::full_duration() const {
    if (m_loops < 0) return -1;
    return m_delay + static_cast<double>(m_duration) * m_loops;
}

bool Tween::target_gone() const {
    if (!m_has_target) return false;
    auto token = m_target_token.lock();
    // An object queued for destruction counts as gone: it only waits for the frame's end.
    return !token || !token->alive || m_target->destroy_requested();
}

void Tween::kill(bool complete) {
    if (m_killed) return;
    // A callback may drop the last outside reference, so the tween holds itself until this
    // returns; it must therefore be owned by a shared pointer.
    auto keep = shared_from_this();
    if (complete && !m_complete && !target_gone()) {
        // A tween that loops for ever ends at the end of its current loop.
        double end = m_loops < 0 ? m_delay + static_cast<double>(m_duration) * (m_current_loop + 1) : full_duration();
        // Must come before goto_time, which without a loop count would just begin the next loop.
        // With delay 1, duration 2 and current loop 3, the end is 1 + 2 * 4 = 9 and the count
        // becomes 4.
        if (m_loops < 0) m_loops = m_current_loop + 1;
        goto_time(std::max(end, m_elapsed));
    }
    // Set first, so that a kill from within on_kill returns at once.
    m_killed = true;
    if (m_on_kill) m_on_kill();
}

void Tween::apply_loop_time(float fraction, bool /*restarted*/) {
    apply(evaluate_ease(m_ease, fraction, m_amplitude, m_period));
}

// m_started and the start values stay, so a replay neither reads the start again nor calls
// on_start.
void Tween::rewind() {
    if (m_started) apply_loop_time(0, true);
    m_elapsed = 0;
    m_current_loop = 0;
    m_completed_loops = 0;
    m_complete = false;
}

void Tween::goto_time(double time) {
    if (m_killed) return;
    // Inside a sequence a complete tween may still be moved back, so only a lone one stops here.
    if (m_complete && !m_in_sequence) return;
    if (target_gone()) {
        m_killed = true;  // quietly: the object it moved is gone
        return;
    }
    auto keep = shared_from_this();
    m_elapsed = time;
    if (time < m_delay) {
        if (m_in_sequence && m_started) {
            apply_loop_time(0, false);
            m_complete = false;
            m_completed_loops = 0;
            m_current_loop = 0;
        }
        return;
    }
    if (!m_started) {
        m_started = true;
        start_values();
        if (m_on_start) m_on_start();
        if (m_killed) return;
    }
    const double run = time - m_delay;
    bool finished = false;
    int loops_done = 0;
    double local = 0;
    if (m_duration <= 0) {
        finished = true;  // a tween without length ends at once, even one that loops for ever
        loops_done = m_loops < 0 ? 1 : m_loops;
        local = 0;
    } else {
        // With duration 2 and 3 loops, a run of 5 gives 2 loops done, local 1 and fraction 0.5; a
        // run of 7 is past the end, so it is held at loop index 2 and fraction 1.
        loops_done = static_cast<int>(std::floor(run / m_duration));
        if (m_loops >= 0 && loops_done >= m_loops) {
            finished = true;
            loops_done = m_loops;
            local = m_duration;
        } else {
            local = run - static_cast<double>(loops_done) * m_duration;
        }
    }
    const int loop_index = finished ? std::max(loops_done - 1, 0) : loops_done;
    const bool restarted = loop_index != m_current_loop;
    m_current_loop = loop_index;
    float fraction = m_duration > 0 ? static_cast<float>(local / m_duration) : 1.0f;
    // A Yoyo tween with 2 loops finishes on loop index 1, so its fraction 1 turns to 0 and it ends
    // at its start.
    if (m_loop_type == LoopType::Yoyo && loop_index % 2 == 1) fraction = 1 - fraction;
    apply_loop_time(fraction, restarted && m_loop_type == LoopType::Restart);
    if (m_killed || target_gone()) return;
    if (m_on_update) m_on_update();
    if (m_killed) return;
    if (loops_done < m_completed_loops) m_completed_loops = loops_done;  // a sequence went back
    // One long step can pass several loops, and each gets its own call.
    while (m_completed_loops < loops_done) {
        ++m_completed_loops;
        if (m_on_step_complete) m_on_step_complete();
        if (m_killed) return;
    }
    if (finished && !m_complete) {
        // Set before the callback, so that is_complete() is already true inside it.
        m_complete = true;
        if (m_on_complete) m_on_complete();
    } else if (!finished) {
        m_complete = false;
    }
}

// Sequence

bool Sequence::adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this || tween->m_in_sequence || tween->m_started) return false;
    tween->m_in_sequence = true;
    if (tween->m_loops < 0) tween->m_loops = 1;  // nothing loops for ever inside a time line
    return true;
}

void Sequence::grow_to(float end) { m_duration = std::max(m_duration, end); }

Sequence& Sequence::insert(float at, const TweenPtr& tween) {
    if (!adopt(tween)) return *this;
    at = std::max(at, 0.0f);
    m_items.push_back({at, tween, nullptr});
    grow_to(at + static_cast<float>(tween->full_duration()));
    return *this;
}

Sequence& Sequence::append(const TweenPtr& tween) {
    const float at = m_duration;
    if (!adopt(tween)) return *this;
    m_last_append_start = at;
    m_items.push_back({at, tween, nullptr});
    grow_to(at + static_cast<float>(tween->full_duration()));
    return *this;
}

Sequence& Sequence::join(const TweenPtr& tween) { return insert(m_last_append_start, tween); }

Sequence& Sequence::append_interval(float seconds) {
    if (seconds > 0) m_duration += seconds;
    return *this;
}

Sequence& Sequence::prepend_interval(float seconds) {
    if (seconds <= 0) return *this;
    for (Item& item : m_items) item.start += seconds;
    // Keeps a later join lined up with the last appended tween, which has just moved too.
    m_last_append_start += seconds;
    m_duration += seconds;
    return *this;
}

Sequence& Sequence::append_callback(Callback callback) { return insert_callback(m_duration, std::move(callback)); }

Sequence& Sequence::insert_callback(float at, Callback callback) {
    if (callback) m_items.push_back({std::max(at, 0.0f), nullptr, std::move(callback)});
    return *this;
}

void Sequence::apply_loop_time(float fraction, bool restarted) {
    auto keep = shared_from_this();
    if (restarted) {
        // In reverse, so where several tweens move one value, the first added writes last and its
        // start value stands.
        for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
            if (it->tween) it->tween->rewind();
        // Below zero, so callbacks at time 0 run again in the new loop.
        m_last_time = -1;
    }
    const double time = static_cast<double>(fraction) * m_duration;
    // Odd loops of a Yoyo sequence run their fraction down, so time falls here and callbacks stay
    // silent.
    const bool forward = time >= m_last_time;
    // Items run in the order they were added; going back, in reverse.
    auto visit = [&](Item& item) {
        if (item.tween) {
            Tween& child = *item.tween;
            const double local = time - item.start;
            const double full = child.full_duration();
            if (local >= 0) {
                if (forward && child.m_complete && local >= full) return;  // done, and keeps its end
                child.goto_time(std::min(local, full));
            } else if (!forward && child.m_elapsed > 0) {
                child.goto_time(0);  // going back past its start puts it at its start once
            }
        } else if (item.callback && forward && item.start <= time && item.start > m_last_time) {
            // Runs when the start lies after the last time and no later than this one, so one
            // forward pass calls it once.
            item.callback();
        } else if (item.callback && forward && item.start == 0 && m_last_time < 0) {
            item.callback();
        }
    };
    if (forward) {
        for (std::size_t i = 0; i < m_items.size() && !is_killed(); ++i) visit(m_items[i]);
    } else {
        for (std::size_t i = m_items.size(); i-- > 0 && !is_killed();) visit(m_items[i]);
    }
    m_last_time = time;
}

// TweenManager

TweenManager::TweenManager(Runtime& runtime) : m_runtime(runtime) {
    m_hook = runtime.add_hook(Runtime::Phase::PostLateUpdate, [this] {
        const Clock& clock = m_runtime.clock();
        update(clock.delta_time(), clock.unscaled_delta_time());
    });
}

// The hook's lambda holds this, so it must be gone before the manager is.
TweenManager::~TweenManager() { m_runtime.remove_hook(m_hook); }

// A tween made by a callback during update waits in m_added, so it first advances on the next
// update.
void TweenManager::add(const TweenPtr& tween) {
    if (!tween) return;
    if (!tween->m_ease_set) tween->m_ease = m_default_ease;
    (m_updating ? m_added : m_tweens).push_back(tween);
}

void TweenManager::update(float scaled_dt, float real_dt) {
    m_updating = true;
    const std::size_t n = m_tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenPtr tween = m_tweens[i];
        if (!tween->is_active() || tween->in_sequence()) continue;
        tween->advance(tween->real_time() ? real_dt : scaled_dt);
    }
    m_updating = false;
    sweep();
}

void TweenManager::sweep() {
    // A tween may be added here before a sequence adopts it; from then on the sequence holds and
    // drives it.
    std::erase_if(m_tweens, [](const TweenPtr& t) { return !t->is_active() || t->in_sequence(); });
    for (auto& t : m_added) m_tweens.push_back(std::move(t));
    m_added.clear();
}

int TweenManager::kill_target(const void* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // A copy, since on_kill may add tweens or kill others and so change the lists.
    std::vector<TweenPtr> all = m_tweens;
    all.insert(all.end(), m_added.begin(), m_added.end());
    for (const TweenPtr& t : all)
        if (t->target() == target && t->is_active() && !t->in_sequence()) {
            t->kill(complete);
            ++killed;
        }
    // During update the list must keep its order and size for the index loop there, so the sweep
    // is left to the end of that update.
    if (!m_updating) sweep();
    return killed;
}

int TweenManager::kill_all(bool complete) {
    int killed = 0;
    std::vector<TweenPtr> all = m_tweens;
    all.insert(all.end(), m_added.begin(), m_added.end());
    for (const TweenPtr& t : all)
        if (t->is_active() && !t->in_sequence()) {
            t->kill(complete);
            ++killed;
        }
    if (!m_updating) sweep();
    return killed;
}

int TweenManager::playing_count() const {
    int n = 0;
    for (const TweenPtr& t : m_tweens)
        if (t->is_active() && !t->in_sequence()) ++n;
    for (const TweenPtr& t : m_added)
        if (t->is_active() && !t->in_sequence()) ++n;
    return n;
}

}  // namespace engine
