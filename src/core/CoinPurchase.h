#pragma once

#include <functional>

// A coin purchase, the one way the shops, the unlock prompts and the in-play dessert shops sell. "Total_Cash" is
// read afresh; with fewer than `needed` coins (the price, unless a shop asks for more) nothing is written and
// false comes back. Otherwise the price is taken and `buy` writes what it buys, given the coins left, in one
// transaction: both reach the disk together, and a purchase that throws half-way leaves the coins and the item
// as they were.
bool buyWithCoins(int price, const std::function<void(int coinsLeft)>& buy, int needed);
inline bool buyWithCoins(int price, const std::function<void(int coinsLeft)>& buy) {
    return buyWithCoins(price, buy, price);
}
