#pragma once
// The build's keys and identifiers of the platform bridges (analytics app key, advert unit
// identifiers, ...), read from the one settings resource "Settings/settings". Nothing carries
// them in code: a missing file or key is logged and answered with the empty string.
#include <string>

namespace lp {

class ServiceSettings {
public:
    static constexpr const char* kPath = "Settings/settings";

    /// The text value of `key`; "" (and a warning) when the file, the key or a text value is
    /// missing (a missing file is logged once per resource folder). The file is read again on
    /// every call and parsed again when its text changed.
    static std::string Text(const std::string& key);
};

}  // namespace lp
