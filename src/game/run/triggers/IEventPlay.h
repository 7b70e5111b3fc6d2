#pragma once

class SceneObject;

/// A prop that reacts to what passes through its trigger volumes.
class IEventPlay {
public:
    /// `myObject` is the part that was touched; null when a plain `Trigger` reports.
    virtual void OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) {}
    /// Every physics step while the object is inside.
    virtual void OnAreaStay(SceneObject& targetObject, SceneObject* myObject) {}
    /// Only for an object that leaves through the far end.
    virtual void OnAreaExit(SceneObject& targetObject) {}

protected:
    ~IEventPlay() = default;
};
