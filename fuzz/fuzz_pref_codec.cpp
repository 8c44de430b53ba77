// Stored preference texts as a damaged or edited save file could hold them: the codec and Base64 must
// read anything without crashing, and what they read must store and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/Base64.h"
#include "core/PrefCodec.h"
#include "platform/engine/Clock.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fc::Clock::pin(1710502200, 0);
        return true;
    }();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (auto bytes = Base64::decode(text)) {
        std::string again = Base64::encode(*bytes);
        check(Base64::decode(again) == bytes);
    }

    fc::Prefs::use(std::make_shared<fc::MemoryPrefStore>());
    fc::Prefs::setString("stored", text);

    std::vector<int> ints = PrefCodec::loadIntArray("stored");
    if (!ints.empty()) {
        check(PrefCodec::storeIntArray("copy", ints));
        check(PrefCodec::loadIntArray("copy") == ints);
    }
    std::vector<bool> bools = PrefCodec::loadBoolArray("stored");
    if (!bools.empty()) {
        check(PrefCodec::storeBoolArray("copy", bools));
        check(PrefCodec::loadBoolArray("copy") == bools);
    }
    // A stored text wins over the default, even when it reads as empty.
    int count = size > 0 ? data[0] % 64 : 0;
    check(PrefCodec::loadBoolArray("stored", true, count) == bools);
    check(PrefCodec::loadBoolArray("missing", true, count).size() == static_cast<size_t>(count));

    fc::DateTime date = PrefCodec::loadDate("stored");
    PrefCodec::storeDate("copy", date);
    fc::DateTime back = PrefCodec::loadDate("copy");
    check(back.year == date.year && back.month == date.month && back.day == date.day && back.hour == date.hour &&
          back.minute == date.minute && back.second == date.second);
    (void)PrefCodec::daysBetween(date, PrefCodec::now());
    (void)PrefCodec::loadBool("stored");
    return 0;
}
