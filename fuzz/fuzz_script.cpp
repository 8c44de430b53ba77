// Headless scripts as anyone may type them: the parser must take any bytes, report bad lines with
// their numbers, and keep only commands it can run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/headless/Script.h"
#include "platform/headless/Session.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    fc::Script s = fc::Script::parse(text);
    int last = 0;
    for (const auto& e : s.errors) {
        check(e.line >= 1 && e.line <= lines && e.line > last && !e.message.empty());
        last = e.line;
    }
    for (const auto& c : s.commands) {
        check(c.line >= 1 && c.line <= lines);
        if (c.op == fc::ScriptCommand::Op::Wait) {
            check(c.seconds >= 0 && c.seconds <= fc::Session::kMaxWaitSeconds);
            check(fc::Session::stepsFor(c.seconds) >= 0);
        }
        if (c.op == fc::ScriptCommand::Op::Frames) check(c.count >= 0);
    }
    return 0;
}
