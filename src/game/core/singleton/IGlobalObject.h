/*
 * Gives `GlobalObjectManager` one type by which to hold and release unrelated objects.
 */
#pragma once

namespace Morrin::Kelsap {

class IGlobalObject {
public:
    virtual ~IGlobalObject() = default;
    virtual void Active() = 0;
    virtual void Release() = 0;
};

}  // namespace Morrin::Kelsap
