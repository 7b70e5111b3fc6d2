#pragma once

/// Which store this build is for.
class Version {
public:
    static constexpr bool IsXiaoMi() { return true; }
    static constexpr bool IsOppo() { return false; }
};
