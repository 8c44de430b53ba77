#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Small reads and writes on station objects. Each is safe on a missing object, since a deferred write
// may find that its plate, cup or dessert has been served or binned in the meantime.

void setSprite(fc::GameObject* o, const std::string& sprite);
std::string spriteName(const fc::GameObject* o);
void setSpriteShown(fc::GameObject* o, bool shown);
void setSortingOrder(fc::GameObject* o, int order);
int sortingOrderOf(const fc::GameObject* o);
// The object's own 2D collider (box or polygon): taps and contacts switch with it.
void setColliderOn(fc::GameObject* o, bool on);
bool colliderOn(const fc::GameObject* o);
void setLabelText(fc::GameObject* o, const std::string& text);
// Hidden and shown again, which restarts the object's appearance.
void showAgain(fc::GameObject* o);
// A bool preference of the game's encoding (int 1); missing reads false.
bool prefFlag(const std::string& key);
void setPrefFlag(const std::string& key, bool on);

// The dustbin charge contract: the amount as text in "tips/tip5/tip" (restarted), then the dustbin flag.
void chargeDustbin(int amount);
// The same with the restaurant's own dustbin flag (the cupcake shop keeps one of its own).
void chargeDustbin(int amount, bool& dustbinFlag);

// Tags the stations use.
inline constexpr const char* kCustomerTag = "customer";
inline constexpr const char* kDustbinTag = "dustBin";
inline constexpr const char* kEmptyTag = "empty";
inline constexpr const char* kFilledTag = "filled";
