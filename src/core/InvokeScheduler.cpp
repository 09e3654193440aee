/*
 * Keeps delayed calls in one flat list and fires those whose time has come. Add stamps each call
 * with a sequence number and a due time, and Run picks the due ones, orders them and calls them
 * one by one. Cancel only marks entries, so it can be used from inside a running call; Run erases
 * the marked ones once its calls are done.
 */
#include "core/InvokeScheduler.h"

#include <algorithm>

#include "core/Component.h"

namespace lp {

void InvokeScheduler::Add(Component* owner, const std::string& name, float delay, float interval,
                          std::function<void()> fn) {
    // The delay counts from `now`, the time of the last Run: after Run(10.0) a delay of 1.5 falls
    // due at 11.5. A negative delay counts as 0.
    entries_.push_back(
        {nextSeq_++, owner, name, now + std::max(0.0f, delay), interval, std::move(fn)});
}

void InvokeScheduler::Cancel(const Component* owner, const std::string* name) {
    for (auto& e : entries_)
        if (e.owner == owner && (!name || e.name == *name)) e.cancelled = true;
}

bool InvokeScheduler::IsPending(const Component* owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner && e.name == name;
    });
}

void InvokeScheduler::Run(double t) {
    now = t;
    // Pick what is due now; calls added while running wait for the next frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].cancelled && entries_[i].dueAt <= t) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        const Entry &x = entries_[a], &y = entries_[b];
        // Equal due times fall back to the order of adding, since std::sort alone doesn't keep it.
        return x.dueAt != y.dueAt ? x.dueAt < y.dueAt : x.seq < y.seq;
    });
    // Sequence numbers replace the indexes because a call may add entries or clear the list, which
    // would leave an index pointing at the wrong entry or none.
    std::vector<uint64_t> dueSeqs;
    for (size_t i : due) dueSeqs.push_back(entries_[i].seq);
    for (uint64_t seq : dueSeqs) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return e.seq == seq; });
        if (it == entries_.end() || it->cancelled) continue;
        auto fn = it->fn;  // the entry may move while the call adds others
        // The entry is settled before fn runs, so a repeating call can cancel itself and a single
        // call can add itself again under its name.
        if (it->interval < 0) {
            it->cancelled = true;
        } else {
            // Steps from the old due time, so repeats don't drift. An entry fires at most once per
            // Run: due at 1.0 with interval 0.5, Run(2.2) calls it once and leaves it due at 1.5
            // for the next Run.
            it->dueAt += std::max(it->interval, 1e-4f);
        }
        const Component* owner = it->owner;
        if (owner && owner->gameObject && owner->gameObject->isDestroyed()) continue;
        fn();
    }
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e.cancelled; }),
        entries_.end());
}

}  // namespace lp
