/*
 * Runs real HTTP requests against a small server inside the test process, so statuses, size
 * limits, timeouts and cancellation are checked without leaving the machine. Transfers go on in
 * the background: a test starts a request, blocks in Web::WaitIdle until nothing is under way,
 * then calls Web::Poll, which hands over results and runs callbacks. Polling before the wait could
 * miss the answer. The network layer, the reachability override and the picture store are reached
 * through static calls and outlive a single test, so what one test leaves there has to be reset.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/base/Log.h"
#include "platform/services/Reachability.h"
#include "platform/services/Web.h"
#include "platform/services/WebRequest.h"
#include "platform/visual/Picture.h"
#include "platform/visual/PictureStore.h"

namespace {

// A 2 x 1 PNG: an opaque red pixel, then a half-transparent blue one.
const std::vector<uint8_t> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03,
    0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The same picture with a header that claims 8000 x 8000 pixels (256 MB once decoded), as
// a small compressed file of a huge picture does.
std::vector<uint8_t> HugeHeaderPng() {
  // A PNG begins with an 8-byte signature, then the 4-byte length and 4-byte type of its IHDR
  // chunk, so the width starts at byte 16 and the height at byte 20, both big-endian. 0x1f40 is
  // 8000. The compressed data stays that of the tiny picture, so only the header makes it look
  // huge.
  std::vector<uint8_t> png = kPng;
  for (size_t at : {16u, 20u}) {
    png[at] = 0;
    png[at + 1] = 0;
    png[at + 2] = 0x1f;
    png[at + 3] = 0x40;
  }
  return png;
}

// A small HTTP server on 127.0.0.1 (ephemeral port); every connection gets its own thread.
class LoopbackServer {
 public:
  // The address leaves the port at 0, so the system picks a free one, and getsockname reads it
  // back for Url(). The socket already listens when the thread starts, so a client that connects
  // early waits in the backlog instead of being refused.
  LoopbackServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listener_, 16);
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }
  // The order matters. The acceptor is joined first because it alone appends to handlers_; once it
  // has ended, the list can be walked without a lock. The listener is closed last, when no thread
  // polls it any more.
  ~LoopbackServer() {
    stop_ = true;
    acceptor_.join();
    for (auto& t : handlers_) t.join();
    close(listener_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int port() const { return port_; }
  int connections() const { return connections_; }

 private:
  void AcceptLoop() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      // The 20 ms limit lets the loop look at stop_ again even when nobody connects; a plain
      // blocking accept would hang the destructor.
      if (poll(&p, 1, 20) <= 0) continue;
      int fd = accept(listener_, nullptr, nullptr);
      if (fd < 0) continue;
      // Counted on accept, before any byte is read, so even a client that gives up at once shows
      // in the number.
      ++connections_;
      handlers_.emplace_back([this, fd] { Handle(fd); });
    }
  }

  void Send(int fd, const std::string& data) {
    for (size_t sent = 0; sent < data.size();) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
      // closed connection into an error return; otherwise SIGPIPE would end the whole test
      // process.
      ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;  // the client gave up
      sent += size_t(n);
    }
  }

  // Without a length the client learns where the body ends only from the connection closing, which
  // Handle does right after this call.
  void Answer(int fd, int status, const std::string& body, bool withLength = true, const std::string& extra = "") {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + extra;
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    Send(fd, head + "\r\n" + body);
  }

  void Handle(int fd) {
    std::string request;
    char buf[1024];
    // The request can arrive in several pieces, so reading goes on until the blank line that ends
    // the headers, the client closes, or the server stops.
    while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, size_t(n));
    }
    // A client that gave up before its request line arrived (a cancelled fetch) gets nothing.
    if (request.size() < 4) {
      close(fd);
      return;
    }
    // Skips the four characters of "GET " and takes what stands before the next space: in "GET
    // /hello HTTP/1.1" that space is at 10, so 6 characters are cut out, "/hello". substr would
    // throw on a request shorter than 4, which is why those have left already.
    std::string path = request.substr(4, request.find(' ', 4) - 4);
    if (path == "/hello") {
      Answer(fd, 200, "hello from the loopback");
    } else if (path == "/pic") {
      Answer(fd, 200, std::string(kPng.begin(), kPng.end()));
    } else if (path == "/huge-pic") {
      auto png = HugeHeaderPng();
      Answer(fd, 200, std::string(png.begin(), png.end()));
    } else if (path == "/slow") {
      // Up to 300 naps of 10 ms, about 3 s, well past the 0.3 s timeout used below. Short naps let
      // a stopping server end the wait early.
      for (int i = 0; i < 300 && !stop_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Answer(fd, 200, "late");
    } else if (path == "/big") {
      Answer(fd, 200, std::string(20000, 'x'));
    } else if (path == "/big-unannounced") {
      Answer(fd, 200, std::string(20000, 'x'), false);
    } else if (path == "/to-file") {
      Answer(fd, 302, "", true, "Location: file:///etc/hostname\r\n");
    } else {
      Answer(fd, 404, "not here");
    }
    close(fd);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread acceptor_;
  std::vector<std::thread> handlers_;  // acceptor thread only, joined after it stops
};

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reachability::Set(std::nullopt);
    gf::log::SetStderr(false);
  }
  void TearDown() override {
    // Runs before the fixture's server member is destroyed, so no transfer is still talking to it
    // when it goes away.
    Web::Shutdown();
    Reachability::Set(std::nullopt);
    gf::log::SetStderr(true);
  }
  LoopbackServer server;
};

TEST_F(WebRequestTest, ResultsArriveOnlyThroughPoll) {
  int calls = 0;
  auto req = WebRequest::Get(server.Url("/hello"));
  req->OnDone([&](WebRequest& r) {
    ++calls;
    EXPECT_EQ(&r, req.get());
  });
  // The transfer is over here, yet the request must still look unfinished: status and callbacks
  // change only inside Poll, so game code never sees a result appear in the middle of a frame.
  ASSERT_TRUE(Web::WaitIdle(5));
  EXPECT_FALSE(req->isDone());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(req->status, 0);

  Web::Poll();
  EXPECT_TRUE(req->isDone());
  EXPECT_TRUE(req->ok());
  EXPECT_EQ(req->status, 200);
  EXPECT_EQ(req->text(), "hello from the loopback");
  EXPECT_EQ(calls, 1);

  Web::Poll();
  EXPECT_EQ(calls, 1);
  req->OnDone([&](WebRequest&) { ++calls; });  // already done: runs at once
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Web::inFlight(), 0);
}

TEST_F(WebRequestTest, FailuresEndWithAnErrorText) {
  // The options hold the time limit in seconds, then the largest accepted body in bytes. A status
  // of 0 means that no answer came; the oversized bodies keep their 200 although the request
  // fails.
  struct Case {
    std::string url;
    WebOptions options;
    long status;
    std::string error;  // expected start of the error text
  } cases[] = {
      {server.Url("/missing"), {}, 404, "HTTP 404"},
      {server.Url("/slow"), {0.3, 1024}, 0, "timed out after 0.3 s"},
      {server.Url("/big"), {5, 1000}, 200, "answer larger than 1000 bytes"},
      {server.Url("/big-unannounced"), {5, 1000}, 200, "answer larger than 1000 bytes"},
      {server.Url("/to-file"), {}, 302, ""},  // the redirect to a file is refused; curl says why
      {"ftp://127.0.0.1:" + std::to_string(server.port()) + "/hello", {}, 0, "only http and https"},
      {"file:///etc/hostname", {}, 0, "only http and https"},
      {"", {}, 0, "only http and https"},
  };
  std::vector<std::shared_ptr<WebRequest>> requests;
  // The requests are started together and waited for once, so the table takes about as long as its
  // slowest row.
  for (auto& c : cases) requests.push_back(WebRequest::Get(c.url, c.options));
  ASSERT_TRUE(Web::WaitIdle(5));
  Web::Poll();
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(cases[i].url);
    auto& r = *requests[i];
    EXPECT_TRUE(r.isDone());
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.status, cases[i].status);
    EXPECT_FALSE(r.error.empty());
    // rfind with position 0 matches only at the start, which makes this a prefix test. An empty
    // expected text matches anything, so the check above for a non-empty error carries the
    // redirect row.
    EXPECT_EQ(r.error.rfind(cases[i].error, 0), 0u) << r.error;
  }
  EXPECT_TRUE(requests[2]->bytes().empty());
  // The first five rows use http and connect once each. The ftp row points at this server's own
  // port, so a wrongly started attempt would raise the count.
  EXPECT_EQ(server.connections(), 5) << "a request that is not http or https reached the network";
}

TEST_F(WebRequestTest, PictureDownloadsAndDecodes) {
  auto req = WebRequest::Get(server.Url("/pic"));
  ASSERT_TRUE(Web::WaitIdle(5));
  Web::Poll();
  ASSERT_TRUE(req->ok()) << req->error;
  std::string error;
  auto picture = Picture::Decode(req->bytes(), &error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width, 2);
  EXPECT_EQ(picture->height, 1);
  // Colour is not multiplied by alpha: the half-transparent pixel keeps its full blue of 255
  // beside an alpha of 128.
  EXPECT_EQ(picture->rgba, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));

  // Nothing at all, a web page in place of a picture, and a PNG cut after 40 bytes, where the 33
  // bytes of signature and header are whole but the pixel data is missing.
  for (auto bad : {std::vector<uint8_t>{}, std::vector<uint8_t>{'<', 'h', 't', 'm', 'l', '>'},
                   std::vector<uint8_t>(kPng.begin(), kPng.begin() + 40)}) {
    error.clear();
    EXPECT_FALSE(Picture::Decode(bad, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(WebRequestTest, AHugePictureIsRefusedFromItsHeaderBeforeDecoding) {
  std::string seen;
  PictureStore::Download("menuAd", server.Url("/huge-pic"), [&](const Picture* p, const std::string& error) {
    EXPECT_FALSE(p);
    seen = error;
  });
  ASSERT_TRUE(Web::WaitIdle(5));
  Web::Poll();
  EXPECT_EQ(seen, "picture of 8000 x 8000 pixels is refused (at most 4096 a side)");
  EXPECT_EQ(PictureStore::Get("menuAd"), nullptr);
}

TEST_F(WebRequestTest, PictureStoreKeepsDownloadsByNameAndNothingOnFailure) {
  int calls = 0;
  PictureStore::Download("menuAd", server.Url("/pic"), [&](const Picture* p, const std::string&) {
    ++calls;
    EXPECT_TRUE(p);
  });
  PictureStore::Download("broken", server.Url("/missing"), [&](const Picture* p, const std::string& error) {
    ++calls;
    EXPECT_FALSE(p);
    EXPECT_FALSE(error.empty());
  });
  ASSERT_TRUE(Web::WaitIdle(5));
  Web::Poll();
  EXPECT_EQ(calls, 2);
  ASSERT_TRUE(PictureStore::Get("menuAd"));
  EXPECT_EQ(PictureStore::Get("menuAd")->width, 2);
  EXPECT_EQ(PictureStore::Get("broken"), nullptr);
  // A picture left under "menuAd" would be found by the refused-picture test if that ran later in
  // the same process.
  PictureStore::Clear();
}

TEST_F(WebRequestTest, ShutdownCancelsWithoutCallbacks) {
  bool called = false;
  auto req = WebRequest::Get(server.Url("/slow"), {5, 1024});
  req->OnDone([&](WebRequest&) { called = true; });
  // The server is still holding back its answer, so the request is cancelled under way. It counts
  // as done at once, without a Poll, and its callback is dropped.
  Web::Shutdown();
  EXPECT_TRUE(req->isDone());
  EXPECT_EQ(req->error, "cancelled");
  EXPECT_FALSE(called);

  auto again = WebRequest::Get(server.Url("/hello"));  // the worker starts again
  ASSERT_TRUE(Web::WaitIdle(5));
  Web::Poll();
  EXPECT_TRUE(again->ok());
}

TEST_F(WebRequestTest, ReachabilityOverrideWinsAndBlocksRequests) {
  Reachability::Set(NetworkReachability::NotReachable);
  auto req = WebRequest::Get(server.Url("/hello"));
  Web::Poll();
  EXPECT_EQ(req->error, "network not reachable");
  EXPECT_EQ(server.connections(), 0);

  struct Case {
    const char* text;
    bool accepted;
    std::optional<NetworkReachability> result;  // the override afterwards
  } cases[] = {
      {"lan", true, NetworkReachability::ReachableViaLocalAreaNetwork},
      {"carrier", true, NetworkReachability::ReachableViaCarrierDataNetwork},
      {"wifi", false, NetworkReachability::ReachableViaCarrierDataNetwork},
      {"none", true, NetworkReachability::NotReachable},
      {"auto", true, std::nullopt},
  };
  // The rows build on each other because the override stays between them: "wifi" is rejected and
  // leaves the carrier value of the row before. "auto" removes the override, so Get falls back to
  // what Detect finds.
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Reachability::SetFromText(c.text), c.accepted);
    EXPECT_EQ(Reachability::overridden(), c.result.has_value());
    EXPECT_EQ(Reachability::Get(), c.result.value_or(Reachability::Detect()));
  }
}

}  // namespace
