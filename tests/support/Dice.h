#pragma once

#include <cstddef>
#include <random>

/// Seeded choices, so that a random test can be replayed.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    template <class Count>
    Count below(Count count) {
        return static_cast<Count>(engine_() % static_cast<std::size_t>(count));
    }

    template <class Items>
    auto pick(const Items& items) {
        return items.at(below(items.size()));
    }

private:
    std::mt19937 engine_;
};
