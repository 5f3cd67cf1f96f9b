#pragma once
// A small HTTP server on 127.0.0.1 for tests: answers GET requests from a table of paths
// (anything else is a 404), counts the requests per path, and stops with the object. It
// listens on a free port chosen by the system, so tests may run side by side.
//
//   LoopbackHttpServer server;
//   server.Serve("/doc.xml", "<GameData/>");
//   WebRequest::Get(server.Url("/doc.xml"));   ...   server.Hits("/doc.xml") == 1
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    int delayMs = 0;  // the answer is held back this long (a slow host)
    // Ways a host misbehaves, for the tests of what the game does then.
    bool silent = false;               // reads the request and never answers (until stopped)
    int trickleMs = 0;                 // sends one byte, then waits this long, and so on
    size_t cutAt = std::string::npos;  // closes after this many bytes of the body
    std::string headers{};             // more header lines ("Location: /x\r\n")
  };

  LoopbackHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listener_, 32);
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }
  ~LoopbackHttpServer() {
    stop_ = true;
    acceptor_.join();
    for (auto& t : handlers_) t.join();
    close(listener_);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // "http://127.0.0.1:PORT" followed by the path.
  std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  void Serve(const std::string& path, std::string body, int status = 200, int delayMs = 0) {
    std::lock_guard lock(mutex_);
    routes_[path] = Answer{status, std::move(body), delayMs};
  }
  // Answers the path in one of the misbehaving ways of Answer.
  void Misbehave(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(answer);
  }
  // Serves every file under `folder` at "/" + its path inside the folder; `rewrite`, when
  // given, changes the text of the .xml files (for example to put this server's address in).
  void ServeFolder(const std::filesystem::path& folder, const std::function<std::string(std::string)>& rewrite = {}) {
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream body;
      body << in.rdbuf();
      std::string text = body.str();
      if (rewrite && entry.path().extension() == ".xml") text = rewrite(std::move(text));
      Serve("/" + std::filesystem::relative(entry.path(), folder).generic_string(), std::move(text));
    }
  }

  // Requests received for the path so far.
  int Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
  }
  int TotalHits() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& [path, count] : hits_) n += count;
    return n;
  }

 private:
  void AcceptLoop() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      int fd = accept(listener_, nullptr, nullptr);
      if (fd < 0) continue;
      handlers_.emplace_back([this, fd] { Handle(fd); });
    }
  }

  void Handle(int fd) {
    std::string request;
    char buf[2048];
    for (int waits = 0; request.find("\r\n\r\n") == std::string::npos && !stop_ && waits < 250;) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) {
        ++waits;  // a client that sends nothing is dropped after about five seconds
        continue;
      }
      ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, size_t(n));
    }
    std::string path;
    if (request.rfind("GET ", 0) == 0) path = request.substr(4, request.find(' ', 4) - 4);
    path = path.substr(0, path.find('?'));
    Answer answer{404, "not here"};
    {
      std::lock_guard lock(mutex_);
      ++hits_[path];
      if (auto it = routes_.find(path); it != routes_.end()) answer = it->second;
    }
    for (int waited = 0; waited < answer.delayMs && !stop_; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    while (answer.silent && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " X\r\nConnection: close\r\n" + answer.headers +
                       "Content-Length: " + std::to_string(answer.body.size()) + "\r\n\r\n";
    std::string all = head + answer.body.substr(0, answer.cutAt);
    if (answer.trickleMs > 0) {
      for (size_t i = 0; i < all.size() && !stop_; ++i) {
        if (send(fd, &all[i], 1, MSG_NOSIGNAL) != 1) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(answer.trickleMs));
      }
    } else {
      Send(fd, all);
    }
    close(fd);
  }

  static void Send(int fd, const std::string& data) {
    for (size_t sent = 0; sent < data.size();) {
      ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;  // the client gave up
      sent += size_t(n);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> handlers_;  // acceptor thread only, joined after it stops
  mutable std::mutex mutex_;
  std::map<std::string, Answer> routes_;
  std::map<std::string, int> hits_;
};
