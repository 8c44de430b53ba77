#pragma once

#include <array>
#include <string>
#include <vector>

// Prices in coins by upgrade level (0 to 4), each a triple by mood band (0 happiest).
using PriceTriple = std::array<int, 3>;
using PriceRow = std::array<PriceTriple, 5>;

namespace PriceTables {

inline constexpr PriceRow kToast{{{15, 12, 10}, {18, 14, 11}, {22, 17, 13}, {27, 21, 15}, {34, 26, 18}}};
inline constexpr PriceRow kButter{{{20, 15, 10}, {27, 20, 13}, {36, 27, 17}, {48, 36, 22}, {64, 48, 29}}};
inline constexpr PriceRow kJam{{{20, 15, 11}, {27, 20, 14}, {36, 27, 18}, {48, 36, 24}, {64, 48, 32}}};
inline constexpr PriceRow kSalad{{{20, 15, 12}, {27, 20, 16}, {36, 27, 21}, {48, 36, 28}, {64, 48, 37}}};
inline constexpr PriceRow kDessert{{{10, 7, 5}, {12, 9, 6}, {15, 12, 8}, {19, 16, 10}, {24, 21, 13}}};

// The salad bar's own rows: they top out at 54 in band 0.
inline constexpr PriceRow kSaladBarFilling{{{20, 15, 10}, {27, 20, 13}, {36, 27, 17}, {48, 36, 22}, {54, 48, 29}}};
inline constexpr PriceRow kSaladBarNoodle{{{20, 15, 11}, {27, 20, 14}, {36, 27, 18}, {48, 36, 24}, {54, 48, 32}}};

// The sea-food restaurant's rows.
inline constexpr PriceRow kSeaFood{{{49, 47, 45}, {54, 52, 50}, {56, 54, 52}, {58, 56, 54}, {60, 58, 56}}};
inline constexpr PriceRow kSeaFoodTopped{{{54, 52, 50}, {58, 56, 54}, {61, 59, 57}, {63, 61, 60}, {67, 65, 63}}};
inline constexpr PriceRow kPizzaBase{{{40, 39, 38}, {44, 43, 42}, {47, 46, 45}, {50, 49, 48}, {53, 52, 51}}};
inline constexpr PriceRow kPizzaTopped{{{47, 46, 45}, {52, 50, 49}, {54, 53, 52}, {57, 56, 55}, {60, 59, 58}}};
inline constexpr PriceRow kJuice{{{22, 21, 20}, {24, 23, 22}, {26, 25, 24}, {28, 27, 26}, {30, 29, 28}}};
inline constexpr PriceRow kCandy{{{9, 8, 8}, {10, 9, 9}, {11, 10, 10}, {12, 11, 11}, {13, 12, 12}}};

// A row priced by one upgrade key.
struct NamedPrice {
    std::string name;
    std::string upgradeKey;
    PriceRow row;
};

// Prices a dish by its name through the shared current triple: a name that is not in the table, or an
// upgrade level outside 0 to 4, reads the triple of the dish priced last.
int lookupNamed(PriceTriple& current, const std::vector<NamedPrice>& table, const std::string& name, int band);

// A station time written at play-scene creation from its machine's upgrade level.
struct TimingRow {
    const char* upgradeKey;
    const char* key;
    std::array<int, 5> seconds;
};

// Writes the rows in order, reading each machine's upgrade key once; a level outside 0 to 4 writes nothing
// for that machine, so its keys keep their last values.
void writeTimings(const std::vector<TimingRow>& rows);

// The upgrade level stored under `key` (0 when missing).
int upgradeLevel(const std::string& key);

// Element `band` of a triple; a band outside 0 to 2 reads the nearest one rather than past the triple.
int priceForBand(const PriceTriple& t, int band);

}  // namespace PriceTables
