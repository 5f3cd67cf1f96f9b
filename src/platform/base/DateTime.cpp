/*
 * Converts between tick counts, calendar dates and the round-trip text. Both directions meet in a
 * day number counted from 1970: writing shifts the instant by its offset and splits it into day
 * and time of day, while reading validates the fields through FromUtc and then subtracts the
 * offset. Division rounds down throughout the writing path, so instants before 1970 work too.
 */
#include "platform/base/DateTime.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;

// Rounds towards minus infinity where plain division rounds to zero: FloorDiv(-1, 10) is -1, not
// 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day at the very end; January and February
  // belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the March-based year: 1 March gives 0 and 29 February gives 337 + 28 = 365.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, always 146097 days. The last constant moves day 0 from 0000-03-01 to
  // 1970-01-01.
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t year;
  int month, day;
};
Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing. On the last day of an era, 146096 - 100 + 4 - 1 =
  // 145999 gives year 399; undivided by this correction it would come out as 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = int(doy - (153 * mp + 2) / 5 + 1);
  const int m = int(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int64_t y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

int OffsetAt(int64_t unixTicks) {
  // Rounding down keeps a fraction of a second before 1970 in the second it belongs to.
  std::time_t t = std::time_t(FloorDiv(unixTicks, kTicksPerSecond));
  std::tm tm{};
  tzset();  // the zone follows TZ, also when a test changes it
  if (!localtime_r(&t, &tm)) return 0;
  return int(tm.tm_gmtoff);
}

std::string Format(int64_t ticks, int offsetSeconds, bool utc) {
  const int64_t local = ticks + int64_t(offsetSeconds) * kTicksPerSecond;
  const int64_t days = FloorDiv(local, kTicksPerDay);
  // Never negative, thanks to FloorDiv: tick -1 is day -1 with 863999999999 ticks, printed in UTC
  // as 1969-12-31T23:59:59.9999999Z.
  const int64_t inDay = local - days * kTicksPerDay;
  const Civil c = CivilFromDays(days);
  const int64_t secs = inDay / kTicksPerSecond;
  const long long fraction = (long long)(inDay % kTicksPerSecond);
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02d.%07lld", (long long)c.year, c.month, c.day,
                        int(secs / 3600), int(secs / 60 % 60), int(secs % 60), fraction);
  std::string out(buf, size_t(n));
  if (utc) return out + "Z";
  const int off = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
  std::snprintf(buf, sizeof buf, "%c%02d:%02d", offsetSeconds < 0 ? '-' : '+', off / 3600, off / 60 % 60);
  return out + buf;
}

// Reads exactly `count` decimal digits at `pos`.
bool Digits(std::string_view s, size_t& pos, size_t count, int& value) {
  if (pos + count > s.size()) return false;
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // The position moves only on success.
  pos += count;
  return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromUtc(int year, int month, int day, int hour, int minute, int second) {
  // The month is checked before the day because DaysInMonth uses it as a table index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  const int64_t days = DaysFromCivil(year, month, day);
  return FromUnixTicks(days * kTicksPerDay + (int64_t(hour) * 3600 + minute * 60 + second) * kTicksPerSecond);
}

int DateTime::LocalOffsetSeconds() const { return OffsetAt(ticks_); }

std::string DateTime::ToRoundTrip() const { return Format(ticks_, LocalOffsetSeconds(), false); }

std::string DateTime::ToRoundTripUtc() const { return Format(ticks_, 0, true); }

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view s) {
  size_t pos = 0;
  int year, month, day, hour, minute, second;
  if (!Digits(s, pos, 4, year) || !Expect(s, pos, '-') || !Digits(s, pos, 2, month) || !Expect(s, pos, '-') ||
      !Digits(s, pos, 2, day) || !Expect(s, pos, 'T') || !Digits(s, pos, 2, hour) || !Expect(s, pos, ':') ||
      !Digits(s, pos, 2, minute) || !Expect(s, pos, ':') || !Digits(s, pos, 2, second))
    return std::nullopt;
  auto civil = FromUtc(year, month, day, hour, minute, second);
  if (!civil) return std::nullopt;
  int64_t fraction = 0;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    size_t digits = 0;
    // Stops after seven digits; an eighth is left in place and fails the offset checks below.
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && digits < 7) {
      fraction = fraction * 10 + (s[pos] - '0');
      ++pos;
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    // Pads to whole ticks: ".5" reads as 5 and becomes 5000000.
    for (size_t i = digits; i < 7; ++i) fraction *= 10;
  }
  // The written clock time taken as if it were UTC; each branch below removes the offset.
  const int64_t wall = civil->ticks_ + fraction;
  if (pos == s.size()) {
    // No offset: a local time. The zone's offset is taken at that wall time (and once more
    // where the first guess crosses a change of offset).
    int64_t t = wall - int64_t(OffsetAt(wall)) * kTicksPerSecond;
    // With Berlin time on 2020-03-29, 01:30 is first looked up as 01:30 UTC, already summer time
    // (+2 h), giving 23:30 UTC the day before. The offset there is +1 h, so the second pass gives
    // the right 00:30 UTC.
    const int second = OffsetAt(t);
    t = wall - int64_t(second) * kTicksPerSecond;
    return FromUnixTicks(t);
  }
  if (s[pos] == 'Z') return pos + 1 == s.size() ? std::optional(FromUnixTicks(wall)) : std::nullopt;
  if (s[pos] != '+' && s[pos] != '-') return std::nullopt;
  const int sign = s[pos] == '-' ? -1 : 1;
  ++pos;
  int oh, om;
  if (!Digits(s, pos, 2, oh) || !Expect(s, pos, ':') || !Digits(s, pos, 2, om) || pos != s.size() || oh > 14 || om > 59)
    return std::nullopt;
  // East of Greenwich is ahead of UTC, so 09:30+02:00 becomes 07:30 UTC.
  return FromUnixTicks(wall - sign * (int64_t(oh) * 3600 + om * 60) * kTicksPerSecond);
}
