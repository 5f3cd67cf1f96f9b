/*
 * Shows an SDK overlay in process and works it through the driver's JSON commands, from its
 * appearance in the popup list to the tap that closes it. The fixture collects what the overlay
 * reports, so a test can compare the driver's answers with the overlay's own result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "platform/object/Engine.h"
#include "platform/sdk/SdkOverlay.h"

using namespace glimmerfold;

namespace {

using nlohmann::json;
using Result = SdkOverlay::Result;

class DriverOverlayTest : public ::testing::Test {
 protected:
  Engine engine;
  AutomationDriver driver{engine, AutomationDriver::Hooks{}};
  std::vector<Result> results;

  json Ask(const std::string& line) { return json::parse(driver.Handle(line)); }
  void Show(SdkOverlay::Kind kind) {
    SdkOverlay::Request r;
    r.kind = kind;
    // The callback holds the fixture's address, so the overlay has to be closed before the fixture
    // goes away.
    SdkOverlay::Get().Show(r, [this](Result res) { results.push_back(res); });
  }
};

TEST_F(DriverOverlayTest, OverlayControlsAreTappedByNameAndListedAsPopups) {
  Show(SdkOverlay::Kind::TestInterstitial);
  EXPECT_EQ(Ask(R"({"op":"state"})")["popups"], json::array({"TestInterstitial"}));
  // Its close is not there yet, and the game under it cannot be reached.
  EXPECT_FALSE(Ask(R"({"op":"tap","name":"adCloseBtn"})")["ok"]);
  EXPECT_FALSE(Ask(R"({"op":"tap","name":"playBtn"})")["ok"]);
  EXPECT_TRUE(Ask(R"({"op":"until","active":"adCloseBtn","max_s":5})")["ok"]);
  json found = Ask(R"({"op":"find","name":"adCloseBtn"})");
  EXPECT_EQ(found["text"], "Close");
  EXPECT_TRUE(Ask(R"({"op":"tap","name":"adCloseBtn"})")["ok"]);
  // Comparing the whole list also catches a close that is reported twice.
  EXPECT_EQ(results, std::vector<Result>{Result::Closed});
  EXPECT_EQ(Ask(R"({"op":"state"})")["popups"], json::array());
}

}  // namespace
