#pragma once

/// Which region's forms of the Han characters are drawn.
enum class FontRegion { Japanese, Korean, Simplified, Traditional };
