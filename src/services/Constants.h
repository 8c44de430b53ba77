#pragma once

#include <string>

// Network 4's identifiers of this product.
class Constants {
public:
    static std::string AppID;
    static std::string InterstitialZoneID;
    static std::string AdViewZoneID;
    static std::string CurrencyZoneID;
};
