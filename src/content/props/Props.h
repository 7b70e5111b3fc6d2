#pragma once

/// Enters the penguin, the hazards and the toys as kinds of track piece. After `RegisterTrack`.
void RegisterProps();

// Its parts.
void RegisterBirds();
void RegisterBarriers();
void RegisterSweepers();
void RegisterShooters();
void RegisterToys();
