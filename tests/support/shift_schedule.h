// shiftSchedule, the table of key-schedule left rotations, is process-wide: its standard contents,
// the arrangements that the two rules bring it into, and a guard that puts it back.
#pragma once

#include <array>

#include "engine/des_tables.h"

using ShiftSchedule = std::array<unsigned char, 16>;
static_assert(sizeof shiftSchedule == sizeof(ShiftSchedule), "one rotation count a round");

// The rotation counts of FIPS 46-3, which every run starts with.
inline constexpr ShiftSchedule kStandardShiftSchedule = {1, 1, 2, 2, 2, 2, 2, 2,
                                                         1, 2, 2, 2, 2, 2, 2, 1};
// The standard schedule in reverse order, with its halves of eight exchanged, and both.
inline constexpr ShiftSchedule kReversedShiftSchedule = {1, 2, 2, 2, 2, 2, 2, 1,
                                                         2, 2, 2, 2, 2, 2, 1, 1};
inline constexpr ShiftSchedule kSwappedShiftSchedule = {1, 2, 2, 2, 2, 2, 2, 1,
                                                        1, 1, 2, 2, 2, 2, 2, 2};
inline constexpr ShiftSchedule kReversedAndSwappedShiftSchedule = {2, 2, 2, 2, 2, 2, 1, 1,
                                                                   1, 2, 2, 2, 2, 2, 2, 1};

ShiftSchedule CurrentShiftSchedule();
void SetShiftSchedule(const ShiftSchedule& schedule);

// Whatever a test does to shiftSchedule is undone when the guard goes.
class ShiftScheduleGuard {
 public:
  ShiftScheduleGuard() : saved_(CurrentShiftSchedule()) {}
  ~ShiftScheduleGuard() { SetShiftSchedule(saved_); }
  ShiftScheduleGuard(const ShiftScheduleGuard&) = delete;
  ShiftScheduleGuard& operator=(const ShiftScheduleGuard&) = delete;

 private:
  ShiftSchedule saved_;
};
