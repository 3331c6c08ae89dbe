#pragma once
// A shared library opened on its first use rather than at start-up, for the
// libraries only some runs need (cairo and fontconfig for a PDF). A file per
// library defines, with the library's own declarations,
// each function the program calls, handing the call on: see
// MERIDIANA_ON_DEMAND. A function the program starts to use needs its line
// there; until then the link names it as an undefined reference.
#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace meridiana {

class OnDemandLibrary {
public:
    // Constant-initialised, so a global one runs no constructor at start-up.
    explicit constexpr OnDemandLibrary(const char* soname) : soname_(soname) {}

    // Opens the library on first use. Throws std::runtime_error with the
    // loader's reason when it cannot.
    void* function(const char* name) {
        if (!handle_) handle_ = ::dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
        if (!handle_) throw std::runtime_error(loaderError());
        void* f = ::dlsym(handle_, name);
        if (!f) throw std::runtime_error(loaderError());
        return f;
    }

    // Only from a library already open, and never a throw: for the calls
    // that let its caches go, which have nothing to do when it never opened.
    // The libraries it brought with it are searched too.
    void* functionIfOpen(const char* name) const noexcept { return handle_ ? ::dlsym(handle_, name) : nullptr; }

private:
    static std::string loaderError() {
        const char* reason = ::dlerror();
        return reason ? reason : "dlopen";
    }

    const char* soname_;
    void* handle_ = nullptr;
};

}  // namespace meridiana

// Defines the C function `name` to call the one of that name in `library` (an
// OnDemandLibrary), looked up once.
#define MERIDIANA_ON_DEMAND(library, result, name, parameters, arguments)                                     \
    extern "C" result name parameters {                                                                      \
        static const auto real = reinterpret_cast<result(*) parameters>((library).function(#name));         \
        return real arguments;                                                                               \
    }
