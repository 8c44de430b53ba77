#include "NativeHost.h"

#include "DesktopHost.h"

namespace fc {

namespace {
std::shared_ptr<NativeHost>& installed() {
    static std::shared_ptr<NativeHost> host;
    return host;
}
}  // namespace

NativeHost& NativeHost::get() {
    if (auto& h = installed()) return *h;
    return DesktopHost::standIn();
}

void NativeHost::use(std::shared_ptr<NativeHost> host) { installed() = std::move(host); }

}  // namespace fc
