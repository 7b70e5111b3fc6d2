/*
 * Enters all the props by calling each group's registration in turn.
 */
#include "content/props/Props.h"

void RegisterProps() {
    RegisterBirds();
    RegisterBarriers();
    RegisterSweepers();
    RegisterShooters();
    RegisterToys();
}
