#pragma once
// A GET request for text or bytes (pictures). The transfer runs on the web worker thread;
// the result reaches the game only when the engine calls Web::Poll() between frames, so
// isDone(), the fields and the OnDone callbacks change on the main thread only.
//
//   auto req = WebRequest::Get(url);
//   req->OnDone([](WebRequest& r) { if (r.ok()) Parse(r.text()); });
//
// The request stays alive until it is handed over, even when the caller drops its handle.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct WebOptions {
  double timeoutSeconds = 10;         // for the whole request, connecting included
  size_t maxBytes = 8 * 1024 * 1024;  // a longer answer is aborted with an error
};

class WebRequest {
 public:
  std::string url;
  long status = 0;    // HTTP status of the answer; 0 until done or when no answer came
  std::string error;  // why the request failed ("HTTP 404", a time-out...); empty when ok

  // Starts a request. Only http and https addresses are fetched; any other ends with an
  // error at the next Poll without a request being made.
  static std::shared_ptr<WebRequest> Get(const std::string& url, WebOptions options = {});

  // True once Web::Poll handed the result over.
  bool isDone() const { return done_; }
  // Done with an answer of status below 400.
  bool ok() const { return done_ && error.empty(); }
  // The answer's body as text (empty until done).
  std::string text() const { return std::string(body_.begin(), body_.end()); }
  const std::vector<uint8_t>& bytes() const { return body_; }
  // Runs `callback` inside Web::Poll when the request is done; at once when it already is.
  void OnDone(std::function<void(WebRequest&)> callback);

 private:
  friend class Web;
  WebRequest() = default;
  WebOptions options_;
  bool done_ = false;
  std::vector<uint8_t> body_;
  std::vector<std::function<void(WebRequest&)>> callbacks_;
};
