#pragma once
// Delayed calls by name: Invoke("DaoJiShi", 1.0f, ...) and CancelInvoke("DaoJiShi").
#include <functional>
#include <string>
#include <vector>

namespace lp {

class Component;

class InvokeScheduler {
public:
    /// interval < 0: call once; otherwise repeat every `interval` seconds.
    void Add(Component* owner, const std::string& name, float delay, float interval,
             std::function<void()> fn);
    /// Cancels the owner's calls of that name, or all of them when name is null.
    void Cancel(const Component* owner, const std::string* name);
    bool IsPending(const Component* owner, const std::string& name) const;
    /// Calls what is due at `now` (game seconds), in the order they fall due.
    void Run(double now);
    void Clear() { entries_.clear(); }
    int PendingCount() const { return static_cast<int>(entries_.size()); }

    double now = 0;

private:
    struct Entry {
        uint64_t seq;
        const Component* owner;
        std::string name;
        double dueAt;
        float interval;
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    uint64_t nextSeq_ = 1;
};

}  // namespace lp
