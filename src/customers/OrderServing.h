#pragma once

#include <string>

namespace fc {
class GameObject;
}

// How every dish, drink and dessert serves a customer. An order entry is a direct child of the customer's
// "order" object; it waits while its tag contains "order" but not "ordered".

// The waiting entry of `identity` under the customer's "order" object: the LAST match in child order.
// byTag: breakfast bar (entry tag == identity, e.g. "order+toast+butter"); else entry name == identity and
// tag != "ordered". Nothing while the order is not shown (the customer is walking in or out).
fc::GameObject* findWaitingEntry(fc::GameObject* customer, const std::string& identity, bool byTag);

// Serves the entry: bonus to its OWN customer's currentTym (+5 if >= 80 else +20) — the customer is the parent
// of the entry's "order" parent —, retags it to its served form ("order+X" -> "ordered+X"; "order" ->
// "ordered"), hides it. Returns false if not servable (no entry, already served, not under a customer).
bool serveOrderEntry(fc::GameObject* entry);

// Order-entry vocabulary shared by the customers and the stations.
bool isWaitingEntryTag(const std::string& tag);
std::string servedFormOf(const std::string& tag);
// The patience a drop adds: small once the customer is already content.
float servingBonus(float currentTym);
