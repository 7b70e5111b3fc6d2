#pragma once

#include <map>

#include "engine/scene/SceneObject.h"

enum class ContactPhase { Enter, Stay, Exit };

/// Tells from step to step which pairs of colliders begin, go on and cease to touch. Internal to physics.
/// Pairs are reported in the order in which their colliders were enabled, whatever the library found first.
template <class Shape>
class Contacts {
public:
    /// A collider with its serial number, which is new each time that it is enabled.
    struct Side {
        Ref<Shape> collider;
        uint64_t serial;
    };
    struct Contact {
        Ref<Shape> first, second;
        bool trigger = false;
        Vec3 point = kZero;
        Vec3 normal = kZero;  // from the second towards the first
        bool known = false;
        bool touching = true;
    };

    /// Those for which `stale` holds end, unless they are added again.
    template <class Stale>
    void Doubt(Stale stale) {
        for (auto& [key, contact] : pairs) contact.touching = !stale(contact);
    }

    void Add(Side a, Side b, bool trigger, Vec3 point = kZero, Vec3 normal = kZero) {
        if (a.serial > b.serial) return Add(b, a, trigger, point, -normal);
        Contact& contact = pairs[{a.serial, b.serial, trigger}];
        contact = {a.collider, b.collider, trigger, point, normal, contact.known};
    }

    /// A collider that is switched off leaves its pairs without a word.
    void Forget(uint64_t serial) {
        for (auto& [key, contact] : pairs) {
            if (std::get<0>(key) == serial || std::get<1>(key) == serial) contact.first = nullptr;
        }
    }

    /// Calls `deliver(phase, receiver, other, contact)` for both sides of every pair.
    template <class Deliver>
    void Report(Deliver deliver) {
        for (auto& [key, contact] : pairs) {
            Shape *first = contact.first, *second = contact.second;
            if (!first || !second) continue;
            const ContactPhase goingOn = std::exchange(contact.known, true) ? ContactPhase::Stay : ContactPhase::Enter;
            const ContactPhase phase = contact.touching ? goingOn : ContactPhase::Exit;
            deliver(phase, *first, *second, contact);
            contact.normal = -contact.normal;
            deliver(phase, *second, *first, contact);
        }
        std::erase_if(pairs, [](const auto& pair) { return !pair.second.touching || !pair.second.first; });
    }

private:
    std::map<std::tuple<uint64_t, uint64_t, bool>, Contact> pairs;
};
