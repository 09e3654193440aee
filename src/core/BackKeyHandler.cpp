#include "core/BackKeyHandler.h"

#include <algorithm>
#include <tuple>

#include "core/Canvas.h"
#include "core/GameObject.h"
#include "core/Transform.h"

namespace lp {

namespace {

struct Registry {
    std::vector<BackKeyHandler*> handlers;
    uint64_t next = 1;
};

Registry& R() {
    static Registry r;
    return r;
}

/// Sibling indices from the root down to `t`: in a depth-first walk a later path is drawn
/// later, a child after its parent.
std::vector<int> DrawPath(const Transform* t) {
    std::vector<int> path;
    for (; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

struct Ranked {
    int canvasRank;  ///< position of its canvas in draw order; -1 outside every canvas
    std::vector<int> path;
    uint64_t registration;
    BackKeyHandler* handler;

    bool InFrontOf(const Ranked& o) const {
        return std::tie(canvasRank, path, registration) >
               std::tie(o.canvasRank, o.path, o.registration);
    }
};

}  // namespace

BackKeyHandler::~BackKeyHandler() {
    if (!registered_) return;
    auto& list = R().handlers;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void BackKeyHandler::OnAttach() {
    R().handlers.push_back(this);
    registration_ = R().next++;
    registered_ = true;
}

std::vector<BackKeyHandler*> BackKeyHandler::FrontToBack() {
    const std::vector<Canvas*> canvases = Canvas::SortedCanvases();
    std::vector<Ranked> ranked;
    for (BackKeyHandler* h : R().handlers) {
        if (!h->onBack || !h->isActiveAndEnabled() || h->gameObject->isDestroyed()) continue;
        int rank = -1;
        std::vector<int> path;
        if (Canvas* c = Canvas::Of(h->transform); c && c->isActiveAndEnabled()) {
            rank =
                static_cast<int>(std::find(canvases.begin(), canvases.end(), c) - canvases.begin());
            path = DrawPath(h->transform);
        }
        ranked.push_back({rank, std::move(path), h->registration_, h});
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const Ranked& a, const Ranked& b) { return a.InFrontOf(b); });
    std::vector<BackKeyHandler*> out;
    out.reserve(ranked.size());
    for (const Ranked& r : ranked) out.push_back(r.handler);
    return out;
}

bool BackKeyHandler::Dispatch() {
    // Handlers may open or close panels (and so add or remove handlers): walk a snapshot and
    // skip any that went in the meantime.
    for (BackKeyHandler* h : FrontToBack()) {
        auto& live = R().handlers;
        if (std::find(live.begin(), live.end(), h) == live.end()) continue;
        if (!h->isActiveAndEnabled() || h->gameObject->isDestroyed()) continue;
        if (h->onBack()) return true;
    }
    return false;
}

}  // namespace lp
