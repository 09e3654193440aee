#pragma once
// Trigger and contact detection, once per physics step: the overlapping pairs are diffed
// against the last step's and enter/stay/exit (or contact) events go to both objects.
// Tens of triggers against hundreds of balls. Colliders sit on layers, and a process-wide
// matrix says which layers meet (all of them unless told otherwise).
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Collider.h"
#include "core/Math.h"

namespace lp {

class Physics {
public:
    void Add(Collider* c);
    void Remove(Collider* c);
    void Step();
    /// The topmost active collider under a world point (last added wins), or null.
    Collider* OverlapPoint(Vec2 world) const;
    int ColliderCount() const { return static_cast<int>(colliders_.size()); }

    static constexpr int kLayerCount = 32;
    /// Whether colliders on layers `a` and `b` pair (both ways). Layers outside 0..31 are
    /// ignored here and always meet.
    static void SetLayersCollide(int a, int b, bool collide);
    static bool LayersCollide(int a, int b);
    /// Every layer meets every layer again.
    static void ResetLayerCollisions();

private:
    static uint64_t Key(const Collider* a, const Collider* b);
    static bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
    /// Bit b of entry a: layers a and b meet.
    static std::array<uint32_t, kLayerCount> layerMasks_;
    std::vector<Collider*> colliders_;
    struct Pair {
        Collider* a;
        Collider* b;
        uint64_t key;  ///< Key(a, b)
    };
    /// A live collider of this step with what the pair loop reads, kept close together.
    struct Entry {
        Collider* collider;
        const GameObject* object;
        bool watcher;  ///< trigger or body: it looks for overlaps itself
        int layer;
        Collider::WorldShape shape;
    };
    /// Builds this step's live entries, their bounds and the lists by layer.
    void CollectLive();
    /// The collider's world shape, its parent's pose taken from the step's few known ones.
    Collider::WorldShape ShapeOf(const Collider& c);
    static constexpr size_t kParentPoses = 8;
    std::vector<std::pair<const Transform*, WorldPose>> parentPoses_;
    /// How many live entries sit on layers that `layer` meets (cached for the step).
    int MeetingCount(int layer);
    /// The live entries on layers that `layer` meets, in live order (listed once a step).
    const std::vector<int32_t>& MeetingOnes(int layer);
    /// A watcher meeting at most this many entries tests them one by one.
    static constexpr int kFewCandidates = 24;
    /// More watchers than this that meet many entries make the grid worth building.
    static constexpr int kGridScanners = 24;
    /// Live entries by layer; the last list holds those on layers outside 0..31.
    std::array<std::vector<int32_t>, kLayerCount + 1> byLayer_;
    std::array<int, kLayerCount + 1> meeting_{};
    std::array<std::vector<int32_t>, kLayerCount + 1> meetingLists_;
    std::array<bool, kLayerCount + 1> meetingListed_{};
    std::vector<Pair> touching_;
    std::vector<uint64_t> touchingKeys_;  ///< sorted
    // per-step scratch, kept so a steady scene steps without allocating
    std::vector<Entry> live_;
    std::vector<Pair> now_, before_;
    std::vector<uint64_t> nowKeys_, beforeKeys_;
    std::vector<size_t> order_;
    // the live entries' bounding circles, side by side so the near test runs over them fast
    std::vector<float> boundX_, boundY_, boundR_;
    std::vector<int32_t> near_;

    // The broad phase: each live entry in the grid cells its reach covers, bucketed by a hash
    // of the cell (a shared bucket only adds candidates that the near test then drops).
    struct Cells {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool wide = false;
    };
    /// The cells a circle of radius `r` at (x, y) reaches; false when it is wide.
    static bool CellsOf(float x, float y, float r, Cells& out);
    size_t Bucket(int cx, int cy) const;
    void BuildGrid();
    /// The entries sharing a cell with the watcher, and the wide ones, in live order.
    void Candidates(size_t watcher, std::vector<int32_t>& out);
    std::vector<Cells> cells_;
    std::vector<int32_t> wide_;
    std::vector<uint32_t> bucketStart_, bucketFill_;
    std::vector<int32_t> bucketItems_;
    std::vector<uint32_t> seen_;
    std::vector<int32_t> candidates_;
};

}  // namespace lp
