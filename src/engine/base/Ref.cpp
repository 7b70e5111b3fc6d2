#include "engine/base/Ref.h"

#include <stdexcept>
#include <unordered_map>

namespace {

struct Slots {
    std::vector<uint32_t> generations{0};  // slot 0 stands for nothing
    std::vector<uint32_t> unused;
};

/// Never destroyed: static things may be tracked, and end in any order.
Slots& AllSlots() {
    static auto* const slots = new Slots;
    return *slots;
}

}  // namespace

const uint32_t* Life::generations = nullptr;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        Life::generations = slots.generations.data();
    }
    life.slot = slots.unused.back();
    life.generation = slots.generations[life.slot];
    slots.unused.pop_back();
}

void Tracked::EndLife() {
    if (!life.Alive()) return;
    Slots& slots = AllSlots();
    ++slots.generations[life.slot];
    slots.unused.push_back(life.slot);
}

void RefBase::ThrowEmpty() {
    throw std::logic_error("Followed an empty reference");
}

void RefBase::NoteCopy() {
    copies->push_back(this);
}

void RefRewiring::Finish() {
    RefBase::copies = nullptr;
    std::unordered_map<uint32_t, Twins> bySlot;
    for (const Twins& twins : pairs) bySlot.emplace(twins.original->GetLife().slot, twins);
    for (RefBase* ref : refs) {
        const auto match = bySlot.find(ref->life.slot);
        if (match == bySlot.end() || !ref->life.Alive()) continue;
        // Twins are of one class, so the base that the Ref points at lies at the same offset in both.
        const auto [original, copy] = match->second;
        const ptrdiff_t offset = static_cast<const char*>(ref->target) - reinterpret_cast<const char*>(original);
        ref->target = const_cast<char*>(reinterpret_cast<const char*>(copy) + offset);
        ref->life = copy->GetLife();
    }
}
