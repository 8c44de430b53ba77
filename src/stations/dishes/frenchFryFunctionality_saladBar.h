#pragma once

#include "stations/NamedDishDrag.h"

// A portion of french fries on a fryer place, dragged to a customer or the dustbin like a plate; serving or
// binning it frees its place for the next batch.
class frenchFryFunctionality_saladBar : public NamedDishDrag {
    FC_COMPONENT(frenchFryFunctionality_saladBar)
};
