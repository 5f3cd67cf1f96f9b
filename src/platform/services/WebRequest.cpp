/*
 * Screens a GET request before it reaches the web worker. Refused requests go through Web::Fail,
 * so the caller can still attach OnDone before the next Poll.
 */
#include "platform/services/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "platform/services/Reachability.h"
#include "platform/services/Web.h"

namespace {

bool IsWebAddress(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return (head.rfind("http://", 0) == 0 && url.size() > 7) || (head == "https://" && url.size() > 8);
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, WebOptions options) {
  std::shared_ptr<WebRequest> request(new WebRequest());
  request->url = url;
  request->options_ = options;
  if (!IsWebAddress(url)) {
    Web::Fail(request, "only http and https addresses are fetched");
  } else if (Reachability::overridden() && Reachability::Get() == NetworkReachability::NotReachable) {
    Web::Fail(request, "network not reachable");
  } else {
    Web::Start(request);
  }
  return request;
}

void WebRequest::OnDone(std::function<void(WebRequest&)> callback) {
  if (!callback) return;
  if (done_) {
    callback(*this);
    return;
  }
  callbacks_.push_back(std::move(callback));
}
