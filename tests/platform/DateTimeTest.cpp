// The round-trip date-time form of the saved rewards and the device clock.
#include <gtest/gtest.h>

#include <string>

#include "engagement/RewardsWorld.h"
#include "platform/base/DateTime.h"
#include "platform/object/Engine.h"
#include "platform/services/DeviceClock.h"

using namespace glimmerfold;

namespace {

TEST(DateTimeTest, WritesLocalTimeWithSevenDigitsAndTheOffset) {
  // A tick is 100 ns, so 1234567 ticks are 0.1234567 s and fill all seven fraction digits.
  const DateTime at = *DateTime::FromUtc(2020, 5, 1, 7, 30, 0) + TimeSpan{1234567};
  struct Case {
    const char* zone;
    const char* text;
  };
  const Case cases[] = {
      {"UTC", "2020-05-01T07:30:00.1234567+00:00"},
      {"Europe/Berlin", "2020-05-01T09:30:00.1234567+02:00"},  // summer time
      {"America/New_York", "2020-05-01T03:30:00.1234567-04:00"},
      {"Asia/Kolkata", "2020-05-01T13:00:00.1234567+05:30"},
      {"Pacific/Chatham", "2020-05-01T20:15:00.1234567+12:45"},
  };
  for (const Case& c : cases) {
    // Set anew for each case, so the text is written and read back under the same zone.
    ScopedZone zone(c.zone);
    EXPECT_EQ(at.ToRoundTrip(), c.text) << c.zone;
    auto back = DateTime::ParseRoundTrip(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(*back, at) << c.text;
    EXPECT_EQ(back->ToRoundTrip(), c.text);
  }
  EXPECT_EQ(at.ToRoundTripUtc(), "2020-05-01T07:30:00.1234567Z");
}

TEST(DateTimeTest, ReadsTheOtherFormsAndRefusesAnythingElse) {
  ScopedZone zone("Europe/Berlin");
  const DateTime sevenThirtyUtc = *DateTime::FromUtc(2020, 5, 1, 7, 30, 0);
  EXPECT_EQ(DateTime::ParseRoundTrip("2020-05-01T07:30:00Z"), sevenThirtyUtc);
  EXPECT_EQ(DateTime::ParseRoundTrip("2020-05-01T09:30:00"), sevenThirtyUtc);  // no offset: local time
  // A short fraction is a decimal part, not a tick count: .5 is half a second.
  EXPECT_EQ(DateTime::ParseRoundTrip("2020-05-01T09:30:00.5+02:00"), sevenThirtyUtc + TimeSpan::FromSeconds(0.5));
  // Eleven hours are added to reach UTC, which carries the time over midnight into the next day,
  // month and year.
  EXPECT_EQ(DateTime::ParseRoundTrip("2020-12-31T23:59:59.9999999-11:00")->ToRoundTripUtc(),
            "2021-01-01T10:59:59.9999999Z");
  EXPECT_TRUE(DateTime::ParseRoundTrip("2024-02-29T00:00:00Z"));
  // Among these are near misses: hour 24, minute 60, 29 February outside a leap year, a dot
  // without digits, eight digits, a one-digit offset hour and a trailing space.
  for (const char* bad :
       {"", "yesterday", "2020-05-01", "2020-05-01 09:30:00+02:00", "2020-13-01T00:00:00Z", "2021-02-29T00:00:00Z",
        "2020-05-01T24:00:00Z", "2020-05-01T09:60:00Z", "2020-05-01T09:30:00.Z", "2020-05-01T09:30:00.12345678Z",
        "2020-05-01T09:30:00+2:00", "2020-05-01T09:30:00+02:00 ", "01.05.2020 09:30:00", "2020-05-01T09:30:00,5Z",
        "0000-01-01T00:00:00Z", "2020-05-01T09:30:00+15:00"})
    EXPECT_FALSE(DateTime::ParseRoundTrip(bad)) << bad;
}

TEST(DateTimeTest, SpansGiveTheirPartsAndWholeHours) {
  const TimeSpan day{TimeSpan::kTicksPerDay};
  EXPECT_EQ(day.Hours(), 0);  // the hours part of exactly 24 h
  EXPECT_EQ(day.WholeHours(), 24);
  // 7 h 5 min 9.75 s is 25509.75 s in all; each part leaves out the larger units, and Seconds
  // drops the .75.
  const TimeSpan s = TimeSpan::FromSeconds(7 * 3600 + 5 * 60 + 9.75);
  EXPECT_EQ(s.Hours(), 7);
  EXPECT_EQ(s.Minutes(), 5);
  EXPECT_EQ(s.Seconds(), 9);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(30).TotalHours(), 30);
}

TEST(DeviceClockTest, SetClockRunsWithTheEngineAndJumps) {
  // The set clock moves with engine frames, not with real time, so 60 frames give one second
  // however fast they run.
  Engine engine;
  const DateTime at = *DateTime::FromUtc(2026, 5, 1, 9, 30, 0);
  DeviceClock::Set(at);
  EXPECT_EQ(DeviceClock::Now(), at);
  engine.RunFrames(60);
  EXPECT_NEAR((DeviceClock::Now() - at).TotalSeconds(), 1, 1e-6);
  DeviceClock::Advance(3600);
  EXPECT_NEAR((DeviceClock::Now() - at).TotalSeconds(), 3601, 1e-6);
  // Jumps add up on the running clock: 1 + 3600 - 7200 = -3599 seconds from the start.
  DeviceClock::Advance(-7200);
  EXPECT_NEAR((DeviceClock::Now() - at).TotalSeconds(), -3599, 1e-6);
  // The set time is static and would carry over into later tests.
  DeviceClock::Reset();
  EXPECT_GT(DeviceClock::Now(), *DateTime::FromUtc(2025, 1, 1));  // the system clock again
}

}  // namespace
