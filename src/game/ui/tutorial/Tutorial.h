#pragma once

#include <span>

/// A guided ride, and whether the player has been through it.
class Tutorial {
public:
    int index = 0;

    static std::span<const Tutorial> GetTutorialArray();
    /// Null past the last one.
    static const Tutorial* GetTutorial(int index);
    /// The first that is not complete, else the last.
    static const Tutorial& GetCurrentTarget();
    static bool IsAllComplete();
    static void SetAllComplete();

    bool IsComplete() const;
    void SetIsComplete(bool complete) const;
};
