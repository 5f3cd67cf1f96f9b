// The driver's "log" command hands over every line the game logged, whatever bytes it holds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/AutomationDriver.h"
#include "platform/base/Log.h"
#include "platform/object/Engine.h"

using namespace glimmerfold;

namespace {

using nlohmann::json;

TEST(DriverLogTest, LinesWithRawBytesArriveWithTheRestAndNoneIsLost) {
  Engine engine;
  AutomationDriver driver{engine, AutomationDriver::Hooks{}};
  Log("before");
  LogWarning("a level file named \"lvl\xff\xfe.txt\"");
  Log("after");
  json a = json::parse(driver.Handle(R"({"op":"log"})"));
  ASSERT_TRUE(a["ok"]) << a;
  ASSERT_EQ(a["lines"].size(), 3u);
  EXPECT_EQ(a["lines"][0], "before");
  // Each byte that is not UTF-8 reads as the replacement character.
  EXPECT_EQ(a["lines"][1], "warning: a level file named \"lvl\xef\xbf\xbd\xef\xbf\xbd.txt\"");
  EXPECT_EQ(a["lines"][2], "after");
  EXPECT_EQ(json::parse(driver.Handle(R"({"op":"log"})"))["lines"], json::array());
}

}  // namespace
