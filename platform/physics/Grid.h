// A uniform grid over the ground plane (x, z) holding collider boxes, for contact candidates and
// queries. Entries move only when they change cells; very large boxes sit in a side list.
#pragma once

#include <cstdint>
#include <vector>

#include "physics/Shapes.h"

namespace physics::detail {

class Grid {
public:
    explicit Grid(float cellSize = 2.f);

    void Set(int id, const Aabb& box);  // inserts or moves
    void Remove(int id);

    // Calls visit(id) once for every entry whose cells meet the box (a superset of the overlaps).
    template <class F>
    void Query(const Aabb& box, F&& visit);

private:
    struct Range {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool operator==(const Range&) const = default;
    };
    struct Entry {
        Range range;
        int firstNode = -1;
        int largeIndex = -1;
        bool present = false;
    };
    struct Node {
        int id;
        int x, z;
        int prev, next;  // within the bucket
        int nextOfEntry;
        std::uint32_t bucket;
    };

    Range RangeOf(const Aabb& box) const;
    std::uint32_t BucketOf(int x, int z) const;
    void Link(int id, Entry& e);
    void Unlink(Entry& e);
    void Rehash();
    bool Stamp(int id);

    float inverseCell_;
    std::vector<int> buckets_;
    std::vector<Node> nodes_;
    int freeNode_ = -1;
    int liveNodes_ = 0;
    std::vector<Entry> entries_;
    std::vector<int> large_;
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
};

template <class F>
void Grid::Query(const Aabb& box, F&& visit) {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        stamp_ = 1;
    }
    const Range r = RangeOf(box);
    const long long cells = static_cast<long long>(r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1);
    if (cells > static_cast<long long>(entries_.size()) + 64) {
        // Wider than walking everything.
        for (int id = 0; id < static_cast<int>(entries_.size()); ++id)
            if (entries_[static_cast<size_t>(id)].present && Stamp(id)) visit(id);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z)
            for (int n = buckets_[BucketOf(x, z)]; n >= 0;) {
                const Node& node = nodes_[static_cast<size_t>(n)];
                n = node.next;
                if (node.x == x && node.z == z && Stamp(node.id)) visit(node.id);
            }
    for (size_t i = 0; i < large_.size(); ++i)
        if (Stamp(large_[i])) visit(large_[i]);
}

inline bool Grid::Stamp(int id) {
    std::uint32_t& s = stamps_[static_cast<size_t>(id)];
    if (s == stamp_) return false;
    s = stamp_;
    return true;
}

}  // namespace physics::detail
