// The game's one source of chance. The same seed gives the same run on every machine.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace base {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    float Value();                       // from 0 up to, but not, 1
    int Int(int min, int maxExclusive);  // min when the two are equal; the bounds may come in either order
    float Float(float min, float max);

    // Throws for an empty list.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Int(0, static_cast<int>(list.size())));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
    }

private:
    std::uint64_t _state;
};

RandomGenerator& Random();          // for the rules
RandomGenerator& CosmeticRandom();  // for particles and shakes, so that what is drawn never changes what happens

// Until this is called, the generators are seeded by the operating system.
void SeedRandom(std::uint64_t seed);

// "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx". Always from the operating system: a seeded restart must not repeat an id.
std::string NewGuid();

}  // namespace base
