#pragma once

/// Enters the kit's kinds of piece, and sets which physics layers meet.
void RegisterTrack();
