#pragma once

/// Enters the scene of every chapter.
void RegisterChapters();
