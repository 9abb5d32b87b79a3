/*
 * Files each id under the x, z cells its box covers, hashed into buckets, so that a query walks
 * nearby cells instead of every entry. Set compares cell ranges and relinks an entry only if its
 * range changed. Nodes live in one pool and sit on two lists at once: a doubly linked one per
 * bucket, and a single one per entry that Unlink follows. Freed nodes are chained through next and
 * reused by Link.
 */
#include "physics/Grid.h"

#include <algorithm>
#include <cmath>

namespace physics::detail {
namespace {
constexpr int kLargeCells = 16;
constexpr float kCoordLimit = 1e6f;  // cells beyond this are clamped
}  // namespace

// The bucket count must be a power of two, because BucketOf masks with size - 1; Rehash doubles it
// and so keeps this true.
Grid::Grid(float cellSize) : inverseCell_(1.f / cellSize), buckets_(4096, -1) {}

Grid::Range Grid::RangeOf(const Aabb& box) const {
    auto cell = [this](float v) {
        // Clamping before the conversion keeps the result within int. Floor, unlike truncation,
        // puts -0.5 in cell -1 rather than 0.
        return static_cast<int>(std::floor(std::clamp(v, -kCoordLimit, kCoordLimit) * inverseCell_));
    };
    return {cell(box.lo.x), cell(box.lo.z), cell(box.hi.x), cell(box.hi.z)};
}

// Different cells can share a bucket, which is why each node stores its x and z for Query to
// compare.
std::uint32_t Grid::BucketOf(int x, int z) const {
    const std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    return (h ^ (h >> 15)) & static_cast<std::uint32_t>(buckets_.size() - 1);
}

void Grid::Set(int id, const Aabb& box) {
    const size_t index = static_cast<size_t>(id);
    if (index >= entries_.size()) {
        entries_.resize(index + 1);
        stamps_.resize(index + 1, 0u);
    }
    Entry& e = entries_[index];
    const Range r = RangeOf(box);
    if (e.present && e.range == r) return;
    if (e.present) Unlink(e);
    e.range = r;
    e.present = true;
    const long long cells = static_cast<long long>(r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1);
    // A box over 4 by 4 cells is still linked; one over 5 by 4 goes to the side list, which each
    // cell-walking query checks in full.
    if (cells > kLargeCells) {
        e.largeIndex = static_cast<int>(large_.size());
        large_.push_back(id);
    } else {
        Link(id, e);
    }
}

void Grid::Remove(int id) {
    const size_t index = static_cast<size_t>(id);
    if (index >= entries_.size() || !entries_[index].present) return;
    Unlink(entries_[index]);
    entries_[index].present = false;
}

void Grid::Link(int id, Entry& e) {
    for (int x = e.range.x0; x <= e.range.x1; ++x)
        for (int z = e.range.z0; z <= e.range.z1; ++z) {
            int n;
            if (freeNode_ >= 0) {
                n = freeNode_;
                freeNode_ = nodes_[static_cast<size_t>(n)].next;
            } else {
                n = static_cast<int>(nodes_.size());
                nodes_.emplace_back();
            }
            const std::uint32_t b = BucketOf(x, z);
            Node& node = nodes_[static_cast<size_t>(n)];
            node = {id, x, z, -1, buckets_[b], e.firstNode, b};
            if (node.next >= 0) nodes_[static_cast<size_t>(node.next)].prev = n;
            buckets_[b] = n;
            e.firstNode = n;
            ++liveNodes_;
        }
    // More than two nodes per bucket on average triggers growth: with 4096 buckets, the 8193rd
    // node.
    if (liveNodes_ > static_cast<int>(buckets_.size()) * 2) Rehash();
}

void Grid::Unlink(Entry& e) {
    if (e.largeIndex >= 0) {
        // The last id fills the gap. If the entry is itself the last, it is given its own index,
        // so the reset to -1 has to come afterwards.
        const int last = large_.back();
        large_[static_cast<size_t>(e.largeIndex)] = last;
        entries_[static_cast<size_t>(last)].largeIndex = e.largeIndex;
        large_.pop_back();
        e.largeIndex = -1;
        return;
    }
    for (int n = e.firstNode; n >= 0;) {
        Node& node = nodes_[static_cast<size_t>(n)];
        const int next = node.nextOfEntry;
        if (node.prev >= 0) nodes_[static_cast<size_t>(node.prev)].next = node.next;
        else buckets_[node.bucket] = node.next;
        if (node.next >= 0) nodes_[static_cast<size_t>(node.next)].prev = node.prev;
        node.next = freeNode_;
        // The negative id marks a free node, so Rehash passes over it and leaves the free list's
        // next links intact.
        node.id = -1;
        freeNode_ = n;
        --liveNodes_;
        n = next;
    }
    e.firstNode = -1;
}

void Grid::Rehash() {
    buckets_.assign(buckets_.size() * 2, -1);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        Node& node = nodes_[i];
        if (node.id < 0) continue;
        node.bucket = BucketOf(node.x, node.z);
        node.prev = -1;
        node.next = buckets_[node.bucket];
        if (node.next >= 0) nodes_[static_cast<size_t>(node.next)].prev = static_cast<int>(i);
        buckets_[node.bucket] = static_cast<int>(i);
    }
}

}  // namespace physics::detail
