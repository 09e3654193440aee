/*
 * Opens a shared library under the first name that loads and looks up its functions, logging
 * failures.
 */
#include "platform/RuntimeLibrary.h"

#include <dlfcn.h>

#include "core/Log.h"

namespace lp {

RuntimeLibrary::RuntimeLibrary(std::initializer_list<const char*> names, std::string what)
    : what_(std::move(what)) {
    for (const char* name : names)
        if ((handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) return;
    // dlerror describes the latest failure, so the log gives the reason for the last name tried.
    Log::Error(what_ + "无法加载: " + dlerror());
}

void* RuntimeLibrary::Symbol(const char* name) const {
    void* function = handle_ ? dlsym(handle_, name) : nullptr;
    if (!function && handle_) Log::Error(what_ + "缺少函数: " + name);
    return function;
}

}  // namespace lp
