/*
 * Loads, stores and resets the counters through one table of names and member pointers, so the
 * constructor and save() walk the same list. Raising a field changes memory alone until save() is
 * called. Keys are built from the date at the moment of the call, so an object must not be kept
 * past midnight, or it would save the old day's counts under the new day.
 */
#include "game/progression/missions/DailyTaskClass.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"

namespace {

constexpr std::pair<const char*, int DailyTaskClass::*> kCounters[]{{"severalDish", &DailyTaskClass::severalDish},
                                                                    {"oneLife", &DailyTaskClass::oneLife},
                                                                    {"fullhealth", &DailyTaskClass::fullhealth},
                                                                    {"perfectFlip", &DailyTaskClass::perfectFlip}};

std::string TodaysKey(std::string_view name) {
    return Format("Daily_Mission_Time_{0}{1}", WallClock::LocalDate(), name);
}

}  // namespace

DailyTaskClass::DailyTaskClass() {
    for (const auto& [name, counter] : kCounters) this->*counter = Prefs::GetInt(TodaysKey(name));
}

void DailyTaskClass::save() const {
    for (const auto& [name, counter] : kCounters) Prefs::SetInt(TodaysKey(name), this->*counter);
    Log::Info(Format("severalDish :  {0}  oneLife {1} fullhealth  {2} perfectFlip   {3}", severalDish, oneLife,
                     fullhealth, perfectFlip));
}

void DailyTaskClass::ClearDate(std::string_view taskName) {
    // The zero is stored first because the assignment then reads every counter back from storage,
    // which also drops raises not yet saved.
    Prefs::SetInt(TodaysKey(taskName), 0);
    *this = DailyTaskClass();
    Log::Info(Format("  清除任务属性： {0}  清除后的任务值  {1}", taskName, 0));
}

void DailyTaskClass::ClearAllDate() {
    severalDish = oneLife = fullhealth = perfectFlip = 0;
    save();
    Log::Info("重置每日任务数据");
}
