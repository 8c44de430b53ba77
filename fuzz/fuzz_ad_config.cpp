// The ad configuration server's answers as a broken or hostile server could send them: the parser must take
// any bytes, keep only codes it read whole, and leave the interstitial kind and list alone when the kind does
// not read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "services/AdConfigAnswer.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

std::string join(const std::vector<int>& codes) {
    std::string out;
    for (size_t i = 0; i < codes.size(); ++i) out += (i ? "#" : "") + std::to_string(codes[i]);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);

    if (auto code = AdConfigAnswer::parseCode(body)) check(AdConfigAnswer::parseCode(std::to_string(*code)) == code);

    std::vector<int> list{9, 9};
    AdConfigAnswer::parseList(body, list);
    check(list.size() <= size_t(std::count(body.begin(), body.end(), '#')) + 1);
    // The codes read, written back plainly, read the same.
    std::vector<int> again{7};
    AdConfigAnswer::parseList(join(list), again);
    check(again == list);

    int kind = 77;
    std::vector<int> inter{8, 8};
    AdConfigAnswer::parseInterstitial(body, kind, inter);
    const size_t tilde = body.find('~');
    auto expectedKind =
        AdConfigAnswer::parseCode(body.substr(body.rfind('~') == std::string::npos ? 0 : body.rfind('~') + 1));
    if (!expectedKind) {
        check(kind == 77 && inter == std::vector<int>({8, 8}));
    } else {
        check(kind == *expectedKind);
        std::vector<int> before{6};
        if (tilde == std::string::npos) {
            before = {8, 8};
        } else {
            AdConfigAnswer::parseList(body.substr(0, tilde), before);
        }
        check(inter == before);
    }

    // The filter keeps the allowed codes in their order, repeats and all.
    const std::vector<int> allowed{3, 4, 6};
    std::vector<int> kept = list;
    AdConfigAnswer::filter(kept, allowed);
    std::vector<int> expected;
    for (int c : list)
        if (c == 3 || c == 4 || c == 6) expected.push_back(c);
    check(kept == expected);
    return 0;
}
