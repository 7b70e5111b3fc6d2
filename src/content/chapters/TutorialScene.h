#pragma once

/// Enters the scene of the guided ride, and the piece `lesson` that its layouts use.
void RegisterTutorial();
