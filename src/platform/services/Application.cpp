/*
 * Keeps the run's quit request, opened links and notices in one function-local state, and starts
 * the desktop's link opener when allowed. OpenURL records, logs and posts every link before it
 * decides whether to launch anything, so a refused link still appears in the lists. Launched
 * processes are not waited for; their ids are kept and collected on a later launch or Reset.
 */
#include "platform/services/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"

extern char** environ;

namespace {

constexpr size_t kMaxNotices = 32;

struct State {
  bool quit = false;
  std::vector<std::string> urls;
  std::vector<Application::Notice> notices;
  std::function<double()> clock;
  std::vector<pid_t> openers;  // link openers started and not reaped yet
};

State& S() {
  static State s;
  return s;
}

double RealSeconds() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool IsWebLink(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (head.rfind("http://", 0) != 0 && head.rfind("https://", 0) != 0) return false;
  // The opener gets the link as one argument; spaces and control characters have no
  // place in a link and are refused rather than passed on.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// Collects openers that have finished, so none is left behind as a zombie for long.
void ReapOpeners(State& s) {
  std::erase_if(s.openers, [](pid_t pid) {
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs, and that one stays listed. A pid
    // means it has ended, and -1 that there is nothing to wait for; both are dropped.
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

void OpenExternally(State& s, const std::string& url) {
  ReapOpeners(s);
  std::string program = "xdg-open";
  std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    LogWarning("Cannot hand the link to xdg-open: " + std::string(std::strerror(rc)));
    return;
  }
  s.openers.push_back(pid);
}

}  // namespace

void Application::Quit() {
  // Repeated requests are logged once.
  if (!S().quit) Log("Quit requested");
  S().quit = true;
}

bool Application::quitRequested() { return S().quit; }

void Application::OpenURL(const std::string& url) {
  auto& s = S();
  s.urls.push_back(url);
  Log("Open link: " + url);
  PostNotice("Open link: " + url);
  if (!IsWebLink(url) || isHeadless || !BuildSettings::GetBool("open_links_externally")) return;
  OpenExternally(s, url);
}

const std::vector<std::string>& Application::openedUrls() { return S().urls; }

void Application::PostNotice(const std::string& text) {
  auto& s = S();
  double now = s.clock ? s.clock() : RealSeconds();
  s.notices.push_back({text, now});
  // Notices are added one at a time, so dropping the oldest is enough: the 33rd pushes out the
  // first.
  if (s.notices.size() > kMaxNotices) s.notices.erase(s.notices.begin());
}

const std::vector<Application::Notice>& Application::notices() { return S().notices; }

void Application::SetNoticeClock(std::function<double()> clock) { S().clock = std::move(clock); }

void Application::Reset() {
  auto& s = S();
  s.quit = false;
  targetFrameRate = -1;
  s.urls.clear();
  s.notices.clear();
  // Openers still running stay in the list, so a later call can collect them; the notice clock is
  // kept too.
  ReapOpeners(s);
}
