// The contact pairs of a step: trigger pairs found on our grid from the colliders that changed,
// collision pairs read from Bullet's manifolds, and the enter and exit callbacks raised from the
// difference with the last step's pairs.
#include <algorithm>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "physics/Collider.h"
#include "physics/WorldImpl.h"

namespace physics {

// The generation check rejects a pair remembered from an earlier step when its slot has since been
// emptied or carries a different generation. The slot indexes colliders directly, so it must be in
// range.
bool World::Impl::Valid(int slot, std::uint32_t gen) const {
    const ColliderRec& r = colliders[static_cast<size_t>(slot)];
    return r.collider && r.gen == gen;
}

// The lower slot goes first, so (7, 3) and (3, 7) give the same pair. Generations are read after
// the swap, which keeps each one beside its own slot.
Pair World::Impl::MakePair(int x, int y) const {
    if (x > y) std::swap(x, y);
    return {x, y, colliders[static_cast<size_t>(x)].gen, colliders[static_cast<size_t>(y)].gen};
}

// A negative body means no body; without the >= 0 test, two colliders that both hold -1 would
// count as parts of one body.
bool World::Impl::Related(const ColliderRec& a, const ColliderRec& b) const {
    return &a.collider->object() == &b.collider->object() || (a.body >= 0 && a.body == b.body);
}

void World::Impl::FindTriggerPairs() {
    // Pairs of colliders that did not change carry over in order; only new finds need sorting.
    carried.clear();
    found.clear();
    // A pair with a dirty collider is left out here and has to be found again by the queries
    // below, which is how a pair that no longer overlaps disappears.
    for (const Pair& p : triggerPairs)
        if (Valid(p) && !colliders[static_cast<size_t>(p.a)].dirty && !colliders[static_cast<size_t>(p.b)].dirty)
            carried.push_back(p);
    for (size_t i = 0; i < dirty.size(); ++i) {
        const int slot = dirty[i];
        const ColliderRec& d = colliders[static_cast<size_t>(slot)];
        if (!d.collider) continue;
        auto consider = [&](int other) {
            if (other == slot) return;
            const ColliderRec& o = colliders[static_cast<size_t>(other)];
            // With slots 3 and 7 both dirty, the turn of 7 skips 3 and the turn of 3 tests 7, so
            // the pair is added once.
            if (o.dirty && other < slot) return;  // tested from the other side
            // The layer and relation tests are cheap and come before the exact shape test.
            if (!layers.Collides(d.layer, o.layer) || Related(d, o)) return;
            if (!detail::Overlaps(d.shape, o.shape)) return;
            found.push_back(MakePair(slot, other));
        };
        triggers.Query(d.shape.box, consider);
        // A solid looks for triggers alone, while a trigger looks in both grids, so two solids are
        // not paired here.
        if (d.trigger) solids.Query(d.shape.box, consider);
    }
    auto byKey = [](const Pair& x, const Pair& y) { return x.key() < y.key(); };
    std::sort(found.begin(), found.end(), byKey);
    // std::merge writes into existing elements, so the output is sized first. Both inputs must be
    // in key order, and the result keeps that order for Diff and for the next step's carry-over.
    nextTriggerPairs.resize(carried.size() + found.size());
    std::merge(carried.begin(), carried.end(), found.begin(), found.end(), nextTriggerPairs.begin(), byKey);
}

// A user index of 0 or more is the slot itself. Otherwise the second index names a body and child
// picks one of its solids; -1 means that no slot could be found.
int World::Impl::SlotOf(const btCollisionObject* o, int child) const {
    if (o->getUserIndex() >= 0) return o->getUserIndex();
    const int b = o->getUserIndex2();
    if (b < 0 || child < 0) return -1;
    const auto& solids = bodies[static_cast<size_t>(b)].solids;
    return child < static_cast<int>(solids.size()) ? solids[static_cast<size_t>(child)] : -1;
}

void World::Impl::FindCollisionPairs() {
    nextCollisionPairs.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int contacts = m->getNumContacts();
        // Bullet keeps a manifold while the bounds of two objects overlap, even with no contact
        // point in it.
        if (contacts == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // When both objects map straight to a slot, each contact would yield the same pair, so the
        // first is enough. A body with several solids needs all its contacts read.
        const bool single = o0->getUserIndex() >= 0 && o1->getUserIndex() >= 0;
        for (int j = 0; j < contacts; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            const int s0 = SlotOf(o0, pt.m_index0), s1 = SlotOf(o1, pt.m_index1);
            if (s0 >= 0 && s1 >= 0 && s0 != s1 &&
                !Related(colliders[static_cast<size_t>(s0)], colliders[static_cast<size_t>(s1)]))
                nextCollisionPairs.push_back(MakePair(s0, s1));
            if (single) break;
        }
    }
    // Several contacts, or several manifolds, can name the same pair. Sorting puts the duplicates
    // side by side for unique and gives Diff the order it needs.
    std::sort(nextCollisionPairs.begin(), nextCollisionPairs.end(),
              [](const Pair& x, const Pair& y) { return x.key() < y.key(); });
    nextCollisionPairs.erase(std::unique(nextCollisionPairs.begin(), nextCollisionPairs.end(),
                                         [](const Pair& x, const Pair& y) { return x.key() == y.key(); }),
                             nextCollisionPairs.end());
}

// Exits for live pairs that ended, enters for new ones; pairs of dead colliders just go.
void World::Impl::Diff(const std::vector<Pair>& before, const std::vector<Pair>& after, EventKind exit, EventKind enter) {
    // Both lists are walked together in key order. With keys 3, 5 before and 5, 8 after, 3 raises
    // an exit, 5 raises nothing and 8 raises an enter.
    size_t i = 0, j = 0;
    while (i < before.size() || j < after.size()) {
        // Dead pairs are dropped before keys are compared, so they neither raise an exit nor get
        // matched with a pair in after.
        if (i < before.size() && !Valid(before[i])) {
            ++i;
            continue;
        }
        if (j >= after.size() || (i < before.size() && before[i].key() < after[j].key())) {
            events.push_back({exit, before[i++]});
        } else if (i >= before.size() || after[j].key() < before[i].key()) {
            events.push_back({enter, after[j++]});
        } else {
            ++i;
            ++j;
        }
    }
}

// Calls the callback on the components of self, with other as the argument. The components are
// first copied as handles, because a callback may add, remove or destroy components while the loop
// runs.
void World::Impl::Deliver(Collider& self, Collider& other, EventKind kind) {
    const engine::Handle<engine::Component> otherHandle(&other);
    const size_t start = scratch.size();
    for (auto& c : self.object().components()) scratch.emplace_back(c.get());
    const size_t end = scratch.size();
    for (size_t i = start; i < end; ++i) {
        engine::Component* c = scratch[i].get();
        engine::Component* o = otherHandle.get();
        // An earlier callback may have destroyed the other collider, which leaves nothing to pass
        // on.
        if (!o) break;
        if (!c || !c->IsActiveAndEnabled()) continue;
        switch (kind) {
            case EventKind::TriggerEnter: c->OnTriggerEnter(*o); break;
            case EventKind::TriggerExit: c->OnTriggerExit(*o); break;
            case EventKind::CollisionEnter: c->OnCollisionEnter(*o); break;
            case EventKind::CollisionExit: c->OnCollisionExit(*o); break;
        }
    }
    // Cutting back to the starting size leaves the entries of an enclosing Deliver in place if a
    // callback leads to another one.
    scratch.resize(start);
}

// Gives null for a disabled collider as well as a dead one, so Dispatch drops its events, exits
// included.
Collider* World::Impl::LiveCollider(int slot, std::uint32_t gen) const {
    if (!Valid(slot, gen)) return nullptr;
    Collider* c = colliders[static_cast<size_t>(slot)].collider;
    return c->IsActiveAndEnabled() ? c : nullptr;
}

void World::Impl::Dispatch() {
    for (size_t i = 0; i < events.size(); ++i) {
        // The event is copied and the loop goes by index, so both hold up if events grows during a
        // callback.
        const Event e = events[i];
        Collider* a = LiveCollider(e.pair.a, e.pair.ga);
        Collider* b = LiveCollider(e.pair.b, e.pair.gb);
        if (!a || !b) continue;
        Deliver(*a, *b, e.kind);
        // The first delivery may have destroyed or disabled either collider, so both are looked up
        // again before the other side is told.
        a = LiveCollider(e.pair.a, e.pair.ga);
        b = LiveCollider(e.pair.b, e.pair.gb);
        if (!a || !b) continue;
        Deliver(*b, *a, e.kind);
    }
    events.clear();
}

}  // namespace physics
