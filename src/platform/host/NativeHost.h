#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fc {

// A call the native host could not carry out.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The native host activity around the game. The game calls its methods by name with text arguments;
// every call may throw HostError, and callers that must not stop catch it.
class NativeHost {
public:
    virtual ~NativeHost() = default;

    virtual void call(const std::string& method, const std::vector<std::string>& args = {}) = 0;
    // The few host methods that answer yes or no ("isLogin").
    virtual bool callBool(const std::string& method, const std::vector<std::string>& args = {}) = 0;

    // The host of this run: the desktop stand-in unless another one was installed.
    static NativeHost& get();
    static void use(std::shared_ptr<NativeHost> host);
};

}  // namespace fc
