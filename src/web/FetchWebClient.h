#pragma once
// Web requests in the browser through fetch: started at once, delivered from Poll() on the main
// loop like the desktop client's. The browser checks certificates; requests carry no cookies.
#include <map>

#include "core/WebClient.h"

namespace lp {

class FetchWebClient : public WebClient {
public:
    using WebClient::Get;
    void Get(const std::string& url, Completion done, long timeoutMs) override;
    void Poll() override;
    int PendingCount() const override { return static_cast<int>(pending_.size()); }

private:
    std::map<int, Completion> pending_;
    int nextId_ = 1;
};

}  // namespace lp
