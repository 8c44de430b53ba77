#pragma once

#include "stations/NamedDishDrag.h"

// A salad-bar plate: its name is its dish ("plate1".."plate6" empty, "roti", "roti+salad", ...). Dragged onto a
// customer whose order holds that dish it serves the entry; onto the dustbin it is binned for 8 coins.
class rotiPlateFunctionality_saladBar : public NamedDishDrag {
    FC_COMPONENT(rotiPlateFunctionality_saladBar)
};
