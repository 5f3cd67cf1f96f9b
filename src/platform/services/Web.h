#pragma once
// The web worker: one thread runs every transfer of WebRequest (several at once), and the
// engine collects the results between frames.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WebRequest;

class Web {
 public:
  // Hands finished requests to the main thread: marks them done, logs failures and runs
  // their OnDone callbacks. The engine calls it once per frame, between frames.
  static void Poll();
  // Stops the worker thread. Requests not handed over yet become done without running
  // their callbacks; the unfinished ones with the error "cancelled". Get starts it again.
  static void Shutdown();
  // Blocks until every started request has finished (its result waiting for Poll) or
  // `seconds` of real time passed; true when all finished. For tests and the headless run.
  static bool WaitIdle(double seconds);
  // Requests started and not handed over yet.
  static int inFlight();

 private:
  friend class WebRequest;
  static void Start(std::shared_ptr<WebRequest> request);
  // Ends a request without a transfer; it is handed over at the next Poll.
  static void Fail(std::shared_ptr<WebRequest> request, std::string error);
  // Fills in a request's result and marks it done; runs its callbacks when asked.
  static void HandOver(WebRequest& request, long status, std::string error, std::vector<uint8_t> body,
                       bool runCallbacks);
};
