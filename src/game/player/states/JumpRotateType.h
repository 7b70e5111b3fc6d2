#pragma once

/// The axis that the hero flips about in a jump.
enum class JumpRotateType { XAxis, YAxis, ZAxis, XYAxis, None };
