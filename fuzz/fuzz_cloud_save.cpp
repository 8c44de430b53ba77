// Cloud-save texts as a damaged or hostile cloud could deliver them: the reader must take anything
// without crashing, refuse it or read it whole, and a text it read must compose to one it reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/prefs/PrefStore.h"
#include "platform/prefs/Prefs.h"
#include "services/CloudSaveMerge.h"
#include "services/CloudSaveText.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CloudSaveText::Parsed p = CloudSaveText::parse(text, &text);
    if (p.ok()) {
        const std::string composed = CloudSaveText::compose(p.groups);
        CloudSaveText::Parsed again = CloudSaveText::parse(composed, &composed);
        check(again.ok() && CloudSaveText::compose(again.groups) == composed);
        for (const auto& g : p.groups) {
            for (int v : g.unlock) check(v == 0 || v == 1);
            for (int v : g.stars) check(v >= 0 && v <= 3);
        }
    }
    fc::Prefs::use(std::make_shared<fc::MemoryPrefStore>());
    check(CloudSaveMerge::merge(text, &text) == p.ok());
    return 0;
}
