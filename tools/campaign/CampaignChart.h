#pragma once

#include <string>
#include <vector>

#include "Campaign.h"

// The campaign as a picture: for each restaurant a row of bars, the best stars of each of its levels, and
// under them the coins held after each play, from the first level to the last. Plain SVG, no fonts needed
// beyond the viewer's sans-serif.
std::string campaignChart(const CampaignSummary& summary, const std::vector<RestaurantRoute>& restaurants);
