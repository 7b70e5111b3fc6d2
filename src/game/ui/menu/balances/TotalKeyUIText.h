#pragma once

#include "game/data/DataManagerAccessClassParent.h"

namespace Kestrow::UI {

/// Keeps its object's label on the count of keys.
class TotalKeyUIText : public DataManagerAccessClassParent {
public:
    void SetKeyText();

    void OnEnable() override { SetKeyText(); }
    void OnFrame() override;

private:
    int amount = 0;  // as shown
};

}  // namespace Kestrow::UI
