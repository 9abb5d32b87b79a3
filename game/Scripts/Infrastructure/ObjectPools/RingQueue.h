// A first-in first-out queue on one growing buffer: taking from the front and adding at the
// back reuse the buffer, so a pool in steady use allocates nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Infrastructure::ObjectPools {

template <class T>
class RingQueue {
public:
    bool empty() const { return _count == 0; }
    std::size_t size() const { return _count; }

    T& front() { return _items[_head]; }
    void pop_front() {
        _head = (_head + 1) % _items.size();
        --_count;
    }
    void push_back(T value) {
        if (_count == _items.size()) Grow();
        _items[(_head + _count) % _items.size()] = std::move(value);
        ++_count;
    }
    void reserve(std::size_t capacity) {
        if (capacity > _items.size()) Grow(capacity);
    }

    template <class P>
    bool any_of(P predicate) const {
        for (std::size_t i = 0; i < _count; ++i)
            if (predicate(_items[(_head + i) % _items.size()])) return true;
        return false;
    }

private:
    void Grow(std::size_t capacity = 0) {
        std::vector<T> grown(std::max({capacity, _items.size() * 2, std::size_t{8}}));
        for (std::size_t i = 0; i < _count; ++i) grown[i] = std::move(_items[(_head + i) % _items.size()]);
        _items = std::move(grown);
        _head = 0;
    }

    std::vector<T> _items;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

}  // namespace Infrastructure::ObjectPools
