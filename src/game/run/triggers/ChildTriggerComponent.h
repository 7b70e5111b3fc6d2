#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class IEventPlay;

/// On one part of a prop: reports entries along with the part, so that the prop knows where it was touched.
class ChildTriggerComponent : public Component {
public:
    void AddOnTriggerListener(IEventPlay& trigger, std::string targetTag);
    void OnTriggerEnter(Collider& other) override;

private:
    struct TriggerSet {
        Ref<IEventPlay> onTrigger;
        std::string targetTag;
    };

    std::vector<TriggerSet> listTriggers;
};
