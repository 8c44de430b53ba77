/*
 * Tests the balance against needed but subtracts price, with the deduction and the callback's
 * writes inside one Prefs batch.
 */
#include "CoinPurchase.h"

#include "platform/prefs/Prefs.h"

bool buyWithCoins(int price, const std::function<void(int coinsLeft)>& buy, int needed) {
    const int coins = fc::Prefs::getInt("Total_Cash");
    if (coins < needed) return false;
    fc::Prefs::Batch purchase;
    fc::Prefs::setInt("Total_Cash", coins - price);
    if (buy) buy(coins - price);
    purchase.commit();
    return true;
}
