/*
 * Reads developer switches from the environment, where only the exact value "1" counts.
 */
#include "DeveloperSettings.h"

#include <cstdlib>
#include <cstring>

bool DeveloperSettings::testPanel() {
#ifdef FC_RELEASE
    return false;
#else
    const char* v = std::getenv("FC_DEV_TEST_PANEL");
    return v && std::strcmp(v, "1") == 0;
#endif
}
