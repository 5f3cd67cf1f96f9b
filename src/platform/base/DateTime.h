#pragma once
// Instants of the device clock and the spans between them, in ticks of 100 ns, with the
// round-trip text form the saved rewards use: local date and time, seven fractional digits
// and the UTC offset ("2020-05-01T09:30:00.0000000+02:00"). Reading and writing never
// depend on the device's language or number format; the local zone follows TZ.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t ticks = 0;

  static TimeSpan FromSeconds(double s) { return {int64_t(s * double(kTicksPerSecond))}; }
  static TimeSpan FromHours(double h) { return {int64_t(h * double(kTicksPerHour))}; }

  double TotalSeconds() const { return double(ticks) / double(kTicksPerSecond); }
  double TotalHours() const { return double(ticks) / double(kTicksPerHour); }
  // The parts of the span: hours within the day (0..23), minutes, seconds (truncated to zero).
  int Hours() const { return int((ticks / kTicksPerHour) % 24); }
  int Minutes() const { return int((ticks / kTicksPerMinute) % 60); }
  int Seconds() const { return int((ticks / kTicksPerSecond) % 60); }
  // Whole hours of the span, days included (a span of exactly a day gives 24).
  int64_t WholeHours() const { return ticks / kTicksPerHour; }

  TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
  TimeSpan& operator-=(TimeSpan o) {
    ticks -= o.ticks;
    return *this;
  }
  auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
 public:
  DateTime() = default;
  // Ticks of 100 ns since 1970-01-01 00:00:00 UTC.
  static DateTime FromUnixTicks(int64_t ticks) {
    DateTime d;
    d.ticks_ = ticks;
    return d;
  }
  // A civil date and time in UTC; nothing when a part is out of range.
  static std::optional<DateTime> FromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int64_t unixTicks() const { return ticks_; }

  // The UTC offset of the local zone at this instant, in seconds (east positive).
  int LocalOffsetSeconds() const;

  // "yyyy-MM-ddTHH:mm:ss.fffffffzzz" in the local zone.
  std::string ToRoundTrip() const;
  // The same form in UTC, ending in "Z".
  std::string ToRoundTripUtc() const;
  // Reads the round-trip form: the offset may be "+hh:mm", "-hh:mm", "Z" or absent (local
  // time), the fraction has 1 to 7 digits or is absent. Nothing for any other text.
  static std::optional<DateTime> ParseRoundTrip(std::string_view text);

  DateTime operator+(TimeSpan s) const { return FromUnixTicks(ticks_ + s.ticks); }
  DateTime operator-(TimeSpan s) const { return FromUnixTicks(ticks_ - s.ticks); }
  TimeSpan operator-(DateTime o) const { return {ticks_ - o.ticks_}; }
  DateTime AddSeconds(double s) const { return *this + TimeSpan::FromSeconds(s); }
  DateTime AddHours(double h) const { return *this + TimeSpan::FromHours(h); }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};
