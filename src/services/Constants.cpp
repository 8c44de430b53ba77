/*
 * Holds the identifiers as mutable statics, so other static initialisers cannot rely on them.
 */
#include "Constants.h"

std::string Constants::AppID = "app4c0unters";
std::string Constants::InterstitialZoneID = "vz4c_interstitial";
std::string Constants::AdViewZoneID = "vz4c_banner";
std::string Constants::CurrencyZoneID = "vz4c_currency";
