#pragma once

// The stations work on their objects with the game-wide reads and writes.
#include "core/ObjectHelpers.h"

// The dustbin charge contract: the amount as text in "tips/tip5/tip" (restarted), then the dustbin flag.
void chargeDustbin(int amount);
// The same with the restaurant's own dustbin flag (the cupcake shop keeps one of its own).
void chargeDustbin(int amount, bool& dustbinFlag);

// Tags the stations use.
inline constexpr const char* kCustomerTag = "customer";
inline constexpr const char* kDustbinTag = "dustBin";
inline constexpr const char* kEmptyTag = "empty";
inline constexpr const char* kFilledTag = "filled";
