/*
 * Reads prices and station times by upgrade level. A level outside 0 to 4 replaces nothing, so the
 * earlier triple or stored time stays in force.
 */
#include "PriceTables.h"

#include <algorithm>

#include "PrefInts.h"
#include "platform/prefs/Prefs.h"

namespace PriceTables {

int upgradeLevel(const std::string& key) { return readIntPref(key, 0); }

int priceForBand(const PriceTriple& t, int band) { return t[size_t(std::clamp(band, 0, 2))]; }

// With kToast's row at level 2, current becomes {22, 17, 13} and band 1 returns 17.
int lookupNamed(PriceTriple& current, const std::vector<NamedPrice>& table, const std::string& name, int band) {
    for (const NamedPrice& row : table) {
        if (row.name != name) continue;
        int level = upgradeLevel(row.upgradeKey);
        if (level >= 0 && level <= 4) current = row.row[size_t(level)];
        break;
    }
    return priceForBand(current, band);
}

void writeTimings(const std::vector<TimingRow>& rows) {
    std::string machine;
    int level = -1;
    for (const TimingRow& r : rows) {
        // Only a change from the row before triggers a new read, so a machine's rows must stand
        // together to share one.
        if (machine != r.upgradeKey) {
            machine = r.upgradeKey;
            level = upgradeLevel(machine);
        }
        if (level >= 0 && level <= 4) fc::Prefs::setInt(r.key, r.seconds[size_t(level)]);
    }
}

}  // namespace PriceTables
