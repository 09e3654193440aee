#pragma once
// A shared library opened with dlopen on first use rather than linked: SDL2, SDL2_ttf and
// libcurl are opened this way so that a run that never needs them never maps them. It is kept
// open for the life of the process (windows, fonts and transfers live in it); what cannot be
// opened or found is logged under the library's name for the player's log.
#include <initializer_list>
#include <string>

namespace lp {

class RuntimeLibrary {
public:
    /// Opens the first of `names` (the file names the library goes by) that loads; logs
    /// "<what>无法加载: ..." when none does.
    RuntimeLibrary(std::initializer_list<const char*> names, std::string what);

    bool loaded() const { return handle_ != nullptr; }
    /// Sets `out` to the library's function `name`; false (logged "<what>缺少函数: name")
    /// when the library has none, or is not loaded.
    template <class F>
    bool Find(const char* name, F& out) const {
        out = reinterpret_cast<F>(Symbol(name));
        return out != nullptr;
    }

private:
    void* Symbol(const char* name) const;

    void* handle_ = nullptr;
    std::string what_;
};

}  // namespace lp
