/*
 * Opens a web address through the page and passes on whether that worked.
 */
#include "web/WebAppServices.h"

#include "web/WebJs.h"

namespace lp {

bool WebAppServices::LaunchBrowser(const std::string& url) {
    return lp_open_url(url.c_str()) != 0;
}

}  // namespace lp
