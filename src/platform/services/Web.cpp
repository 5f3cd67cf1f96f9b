#include "platform/services/Web.h"

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/services/WebRequest.h"

namespace {

// One transfer. Created and destroyed on the main thread; while it runs, only the worker
// thread touches it, and it never touches the WebRequest it carries.
struct Job {
  std::shared_ptr<WebRequest> request;
  std::string url;
  WebOptions options;
  std::string noProxy;
  CURL* easy = nullptr;
  std::vector<uint8_t> body;
  bool oversized = false;
  long status = 0;
  std::string error;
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
    curl_multi_wakeup(worker->multi);
    if (worker->thread.joinable()) worker->thread.join();
  }
};

Holder& H() {
  static Holder h;
  return h;
}

std::string Seconds(double s) {
  std::ostringstream out;
  out << s;
  return out.str();
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<Job*>(user);
  size_t n = size * count;
  if (job->body.size() + n > job->options.maxBytes) {
    job->oversized = true;
    return 0;  // aborts the transfer
  }
  job->body.insert(job->body.end(), data, data + n);
  return n;
}

bool Setup(Job& job) {
  CURL* e = curl_easy_init();
  if (!e) return false;
  job.easy = e;
  auto timeoutMs = long(job.options.timeoutSeconds * 1000.0);
  if (timeoutMs < 1) timeoutMs = 1;
  curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, &job);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errorBuffer);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(job.options.maxBytes));
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Glimmerfold/1.0");
  curl_easy_setopt(e, CURLOPT_NOPROXY, job.noProxy.c_str());
  return true;
}

void Finish(Job& job, CURLcode rc) {
  curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &job.status);
  if (job.oversized || rc == CURLE_FILESIZE_EXCEEDED) {
    job.error = "answer larger than " + std::to_string(job.options.maxBytes) + " bytes; aborted";
    job.body.clear();
  } else if (rc == CURLE_OPERATION_TIMEDOUT) {
    job.error = "timed out after " + Seconds(job.options.timeoutSeconds) + " s";
    job.body.clear();
  } else if (rc != CURLE_OK) {
    job.error = job.errorBuffer[0] ? job.errorBuffer : curl_easy_strerror(rc);
    job.body.clear();
  } else if (job.status >= 400) {
    job.error = "HTTP " + std::to_string(job.status);
  }
}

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
        curl_multi_add_handle(w.multi, job->easy);
        w.running.push_back(std::move(job));
      }
      w.inbox.clear();
      w.finished.notify_all();
    }
    int active = 0;
    curl_multi_perform(w.multi, &active);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(w.multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Job* job = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &job);
      Finish(*job, msg->data.result);
      curl_multi_remove_handle(w.multi, job->easy);
      curl_easy_cleanup(job->easy);
      job->easy = nullptr;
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
    curl_multi_poll(w.multi, nullptr, 0, 1000, nullptr);
  }
}

Worker& StartedWorker() {
  auto& h = H();
  if (!h.worker) {
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    h.worker = new Worker();
    h.worker->multi = curl_multi_init();
    h.worker->thread = std::thread(Run, std::ref(*h.worker));
  }
  return *h.worker;
}

// Loopback addresses never go through a proxy; the user's own list is kept.
std::string NoProxyList() {
  const char* env = std::getenv("no_proxy");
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
  {
    std::lock_guard lock(w.mutex);
    w.inbox.push_back(std::move(job));
    ++w.unfinished;
  }
  curl_multi_wakeup(w.multi);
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
  curl_multi_wakeup(w->multi);
  w->thread.join();
  h.worker = nullptr;
  for (auto& job : w->running) {
    curl_multi_remove_handle(w->multi, job->easy);
    curl_easy_cleanup(job->easy);
    job->easy = nullptr;
  }
  curl_multi_cleanup(w->multi);
  for (auto* list : {&w->inbox, &w->running}) {
    for (auto& job : *list) {
      HandOver(*job->request, 0, "cancelled", {}, false);
    }
  }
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
