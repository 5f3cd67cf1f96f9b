/*
 * Carries GET requests between the main thread and one worker thread that drives libcurl. Start
 * wraps a request in a Job, queues it in the inbox and wakes the worker; Run attaches it to the
 * shared multi handle, Finish records the outcome, and the job moves to the outbox until Poll
 * passes it to HandOver, which alone writes the result into the WebRequest. One mutex guards both
 * queues, the unfinished count and the stop flag. The running list has no guard of its own, so
 * Shutdown must join the thread before it touches that list.
 */
#include "platform/services/Web.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/base/Log.h"
#include "platform/services/WebRequest.h"

namespace {

// libcurl is opened when the first request needs it, not with the game: it brings some
// thirty libraries (TLS, Kerberos, LDAP...) that would otherwise be mapped and linked before
// the first picture.
struct CurlApi {
  std::string error;  // why it cannot be used; empty when it can
  // decltype takes each signature from curl's header without evaluating the name, so these slots
  // need no link against the library.
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&curl_multi_poll) multiPoll = nullptr;
  decltype(&curl_multi_wakeup) multiWakeup = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
};

// The initializer runs once and its outcome is kept, failure included: a library that did not load
// is not tried again.
const CurlApi& Curl() {
  static const CurlApi api = [] {
    CurlApi a;
    void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
      const char* e = dlerror();
      a.error = std::string("libcurl cannot be loaded: ") + (e ? e : "not found");
      return a;
    }
    // Fills one slot and keeps only the first missing name as the error.
    auto find = [&a, library](auto& slot, const char* name) {
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(library, name));
      if (!slot && a.error.empty()) a.error = std::string("libcurl has no ") + name;
    };
    decltype(&curl_global_init) globalInit = nullptr;
    find(globalInit, "curl_global_init");
    find(a.easyInit, "curl_easy_init");
    find(a.easySetopt, "curl_easy_setopt");
    find(a.easyGetinfo, "curl_easy_getinfo");
    find(a.easyCleanup, "curl_easy_cleanup");
    find(a.easyStrerror, "curl_easy_strerror");
    find(a.multiInit, "curl_multi_init");
    find(a.multiAddHandle, "curl_multi_add_handle");
    find(a.multiRemoveHandle, "curl_multi_remove_handle");
    find(a.multiPerform, "curl_multi_perform");
    find(a.multiInfoRead, "curl_multi_info_read");
    find(a.multiPoll, "curl_multi_poll");
    find(a.multiWakeup, "curl_multi_wakeup");
    find(a.multiCleanup, "curl_multi_cleanup");
    // An empty error proves that every symbol was found, so globalInit is not null here.
    if (a.error.empty() && globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) a.error = "libcurl does not start";
    if (!a.error.empty()) Log("Web: " + a.error + "; requests fail");
    return a;
  }();
  return api;
}

// One transfer. Created and destroyed on the main thread; while it runs, only the worker
// thread touches it, and it never touches the WebRequest it carries.
struct Job {
  // Keeps the request alive until it is handed over; the worker reads the copies below instead.
  std::shared_ptr<WebRequest> request;
  std::string url;
  WebOptions options;
  std::string noProxy;
  CURL* easy = nullptr;
  std::vector<uint8_t> body;
  bool oversized = false;
  long status = 0;
  std::string error;
  // libcurl writes here during the transfer. The job stays at one heap address while its
  // unique_ptr moves between lists, so the pointers given to libcurl remain valid.
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

struct Worker {
  std::mutex mutex;
  std::condition_variable finished;
  std::vector<std::unique_ptr<Job>> inbox;    // started, waiting for the worker (guarded)
  std::vector<std::unique_ptr<Job>> outbox;   // finished, waiting for Poll (guarded)
  int unfinished = 0;                         // jobs in the inbox or running (guarded)
  bool stop = false;                          // (guarded)
  std::vector<std::unique_ptr<Job>> running;  // worker thread only; main thread after join
  CURLM* multi = nullptr;
  std::thread thread;
};

// Stops a worker that is still running when the program ends without Web::Shutdown.
struct Holder {
  Worker* worker = nullptr;
  ~Holder() {
    if (!worker) return;
    {
      std::lock_guard lock(worker->mutex);
      worker->stop = true;
    }
    // Cuts the worker's poll short; without it the join could wait up to a second.
    if (worker->multi) Curl().multiWakeup(worker->multi);
    if (worker->thread.joinable()) worker->thread.join();
  }
};

Holder& H() {
  static Holder h;
  return h;
}

// Stream output drops trailing zeros: 10.0 gives "10", where std::to_string would give
// "10.000000".
std::string Seconds(double s) {
  std::ostringstream out;
  out << s;
  return out.str();
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<Job*>(user);
  size_t n = size * count;
  // With a limit of 100 and 90 bytes held, a chunk of 10 still fits, while one of 20 makes 110 and
  // ends the transfer.
  if (job->body.size() + n > job->options.maxBytes) {
    job->oversized = true;
    return 0;  // aborts the transfer
  }
  job->body.insert(job->body.end(), data, data + n);
  return n;
}

bool Setup(Job& job) {
  CURL* e = Curl().easyInit();
  if (!e) return false;
  job.easy = e;
  auto timeoutMs = long(job.options.timeoutSeconds * 1000.0);
  // libcurl takes 0 as no time limit, so anything under a millisecond becomes 1: 2.5 s gives 2500,
  // 0.0004 s gives 0 and then 1.
  if (timeoutMs < 1) timeoutMs = 1;
  Curl().easySetopt(e, CURLOPT_URL, job.url.c_str());
  Curl().easySetopt(e, CURLOPT_PRIVATE, &job);
  Curl().easySetopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
  Curl().easySetopt(e, CURLOPT_WRITEDATA, &job);
  Curl().easySetopt(e, CURLOPT_ERRORBUFFER, job.errorBuffer);
  // Keeps libcurl from using signals for time-outs, which do not suit a program with several
  // threads.
  Curl().easySetopt(e, CURLOPT_NOSIGNAL, 1L);
  Curl().easySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same schemes, since IsWebAddress sees only the first address.
  Curl().easySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Curl().easySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().easySetopt(e, CURLOPT_MAXREDIRS, 5L);
  Curl().easySetopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  Curl().easySetopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Ends the transfer early when the server announces too large a size; WriteBody counts the bytes
  // when it does not.
  Curl().easySetopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(job.options.maxBytes));
  Curl().easySetopt(e, CURLOPT_ACCEPT_ENCODING, "");
  Curl().easySetopt(e, CURLOPT_USERAGENT, "Glimmerfold/1.0");
  Curl().easySetopt(e, CURLOPT_NOPROXY, job.noProxy.c_str());
  return true;
}

void Finish(Job& job, CURLcode rc) {
  Curl().easyGetinfo(job.easy, CURLINFO_RESPONSE_CODE, &job.status);
  // Tested first because a stop by WriteBody comes back as a plain write error, which would hide
  // the real reason.
  if (job.oversized || rc == CURLE_FILESIZE_EXCEEDED) {
    job.error = "answer larger than " + std::to_string(job.options.maxBytes) + " bytes; aborted";
    job.body.clear();
  } else if (rc == CURLE_OPERATION_TIMEDOUT) {
    job.error = "timed out after " + Seconds(job.options.timeoutSeconds) + " s";
    job.body.clear();
  } else if (rc != CURLE_OK) {
    job.error = job.errorBuffer[0] ? job.errorBuffer : Curl().easyStrerror(rc);
    job.body.clear();
  } else if (job.status >= 400) {
    // libcurl counts a 404 as a completed transfer, so the status decides here. The body is kept,
    // unlike in the other failures, and the caller can read the error page.
    job.error = "HTTP " + std::to_string(job.status);
  }
}

// Each round takes in new jobs, advances all transfers, collects the finished ones and sleeps. On
// stop it returns at once and leaves the running jobs and their handles to Shutdown.
void Run(Worker& w) {
  for (;;) {
    {
      std::lock_guard lock(w.mutex);
      if (w.stop) return;
      for (auto& job : w.inbox) {
        if (!Setup(*job)) {
          job->error = "cannot start a transfer";
          w.outbox.push_back(std::move(job));
          --w.unfinished;
          continue;
        }
        Curl().multiAddHandle(w.multi, job->easy);
        w.running.push_back(std::move(job));
      }
      w.inbox.clear();
      // A job that failed in Setup has already lowered the count, so a waiting WaitIdle must look
      // again.
      w.finished.notify_all();
    }
    int active = 0;
    Curl().multiPerform(w.multi, &active);
    int left = 0;
    while (CURLMsg* msg = Curl().multiInfoRead(w.multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Job* job = nullptr;
      Curl().easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, &job);
      // Must come before the handle is removed and cleaned up: the status is read from it, and msg
      // is no longer valid after the removal.
      Finish(*job, msg->data.result);
      Curl().multiRemoveHandle(w.multi, job->easy);
      Curl().easyCleanup(job->easy);
      job->easy = nullptr;
      // Moving the job and lowering the count under one lock keeps inFlight steady. Once the lock
      // is released the main thread may destroy the job, so it is not touched again.
      std::lock_guard lock(w.mutex);
      for (auto it = w.running.begin(); it != w.running.end(); ++it) {
        if (it->get() != job) continue;
        w.outbox.push_back(std::move(*it));
        w.running.erase(it);
        break;
      }
      --w.unfinished;
      w.finished.notify_all();
    }
    // Sleeps until a socket is ready, a wakeup comes or a second passes. A wakeup sent before this
    // call still ends it at once, so a job queued meanwhile does not wait.
    Curl().multiPoll(w.multi, nullptr, 0, 1000, nullptr);
  }
}

Worker& StartedWorker() {
  auto& h = H();
  if (!h.worker) {
    h.worker = new Worker();
    // Without libcurl the worker runs no thread: every request fails at once (Web::Start).
    if (Curl().error.empty()) h.worker->multi = Curl().multiInit();
    // The multi handle is set before the thread starts, as Run uses it without a check.
    if (h.worker->multi) h.worker->thread = std::thread(Run, std::ref(*h.worker));
  }
  return *h.worker;
}

// Loopback addresses never go through a proxy; the user's own list is kept.
std::string NoProxyList() {
  const char* env = std::getenv("no_proxy");
  // A no_proxy that is set but empty still wins; only a missing one leads here.
  if (!env) env = std::getenv("NO_PROXY");
  std::string list = env ? env : "";
  if (!list.empty()) list += ",";
  return list + "localhost,127.0.0.1,::1";
}

}  // namespace

void Web::HandOver(WebRequest& r, long status, std::string error, std::vector<uint8_t> body, bool runCallbacks) {
  r.status = status;
  r.error = std::move(error);
  r.body_ = std::move(body);
  r.done_ = true;
  // The list is taken out and done_ set before any callback runs, so an OnDone call made inside a
  // callback runs at once instead of growing the list being walked.
  auto callbacks = std::move(r.callbacks_);
  r.callbacks_.clear();
  if (!runCallbacks) return;
  if (!r.error.empty()) Log("Web: GET " + r.url + " failed: " + r.error);
  for (auto& callback : callbacks) callback(r);
}

void Web::Start(std::shared_ptr<WebRequest> request) {
  auto job = std::make_unique<Job>();
  job->url = request->url;
  job->options = request->options_;
  job->noProxy = NoProxyList();
  job->request = std::move(request);
  Worker& w = StartedWorker();
  if (!w.multi) {
    // Goes straight to the outbox without being counted as unfinished, so WaitIdle does not wait
    // for it; the next Poll reports the failure.
    job->error = Curl().error.empty() ? "cannot start a transfer" : Curl().error;
    std::lock_guard lock(w.mutex);
    w.outbox.push_back(std::move(job));
    return;
  }
  {
    std::lock_guard lock(w.mutex);
    w.inbox.push_back(std::move(job));
    ++w.unfinished;
  }
  Curl().multiWakeup(w.multi);
}

void Web::Fail(std::shared_ptr<WebRequest> request, std::string error) {
  auto job = std::make_unique<Job>();
  job->url = request->url;
  job->error = std::move(error);
  job->request = std::move(request);
  Worker& w = StartedWorker();
  std::lock_guard lock(w.mutex);
  w.outbox.push_back(std::move(job));
}

void Web::Poll() {
  Worker* w = H().worker;
  if (!w) return;
  std::vector<std::unique_ptr<Job>> done;
  {
    std::lock_guard lock(w->mutex);
    // Swapping lets the callbacks run without the lock. A callback may start another request,
    // which locks the same mutex; if that one fails at once, it waits for the next Poll.
    done.swap(w->outbox);
  }
  for (auto& job : done) HandOver(*job->request, job->status, std::move(job->error), std::move(job->body), true);
}

void Web::Shutdown() {
  auto& h = H();
  Worker* w = h.worker;
  if (!w) return;
  {
    std::lock_guard lock(w->mutex);
    w->stop = true;
  }
  if (w->multi) Curl().multiWakeup(w->multi);
  if (w->thread.joinable()) w->thread.join();
  h.worker = nullptr;
  // The worker has been joined, so its list may be used here. Every easy handle must leave the
  // multi handle before that is cleaned up.
  for (auto& job : w->running) {
    Curl().multiRemoveHandle(w->multi, job->easy);
    Curl().easyCleanup(job->easy);
    job->easy = nullptr;
  }
  if (w->multi) Curl().multiCleanup(w->multi);
  for (auto* list : {&w->inbox, &w->running}) {
    for (auto& job : *list) {
      HandOver(*job->request, 0, "cancelled", {}, false);
    }
  }
  // These transfers had already ended, so they keep their real result instead of "cancelled".
  for (auto& job : w->outbox) HandOver(*job->request, job->status, std::move(job->error), std::move(job->body), false);
  delete w;
}

bool Web::WaitIdle(double seconds) {
  Worker* w = H().worker;
  if (!w) return true;
  std::unique_lock lock(w->mutex);
  return w->finished.wait_for(lock, std::chrono::duration<double>(seconds), [w] { return w->unfinished == 0; });
}

int Web::inFlight() {
  Worker* w = H().worker;
  if (!w) return 0;
  std::lock_guard lock(w->mutex);
  return w->unfinished + int(w->outbox.size());
}
