/*
 * Records each requested address in call order and always reports success.
 */
#include "core/RecordingAppServices.h"

namespace lp {

bool RecordingAppServices::LaunchBrowser(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

}  // namespace lp
