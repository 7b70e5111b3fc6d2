/*
 * Schedules a phone notification per box type and keeps its id in the stored preferences. Regist
 * writes the id and Clear blanks it. When the shell reports a notification, ClearBoxOf compares
 * its id with the stored ones to find the box, then clears that box.
 */
#include "game/core/platform/NotificationManager.h"

#include "device/Device.h"
#include "device/LocalNotification.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"
#include "game/data/records/AdBox.h"

namespace Kestrow::Manager {

void NotificationManager::Regist(uint64_t notiAfterSec, int type) {
    Shell& shell = Device::Get().shell;
    // Each box under way keeps its own notification; only this box's earlier one gives way.
    const std::string key = GetNotiID(type);
    // Clear leaves an empty id behind, which here means that there is nothing to cancel.
    if (const std::string earlier = Prefs::GetString(key); !earlier.empty()) shell.CancelNotification(earlier);
    const std::string id = shell.ScheduleNotification(CreateNotification(static_cast<int64_t>(notiAfterSec)));
    // Both a later cancel and the lookup by id depend on this stored value.
    Prefs::SetString(key, id);
}

void NotificationManager::Clear(int adType) {
    const std::string key = GetNotiID(adType);
    Device::Get().shell.CancelNotification(Prefs::GetString(key));
    Prefs::SetString(key, "");
}

int NotificationManager::GetAdBoxTypeFromID(const std::string& id) const {
    for (int type = 0; type < AdBox::kTypeCount; ++type) {
        if (Prefs::GetString(GetNotiID(type)) == id) return type;
    }
    return -1;
}

// Type 2 gives "noti_2". Changing the pattern would lose track of ids already stored.
std::string NotificationManager::GetNotiID(int type) {
    return Format("noti_{0}", type);
}

LocalNotification NotificationManager::CreateNotification(int64_t fireAfterSec) {
    const std::string title = "A Gift Box opened!";
    const std::string body = "Check your reward";
    // The moment counts in milliseconds, so a delay of 90 seconds adds 90000.
    return {
        .moment = WallClock::Now() + fireAfterSec * 1000,
        .title = title,
        .body = body,
        .tickerText = body,
        .alertAction = title,
        .sound = "Notification.mp3",
        .largeIcon = "noti.png",
        .userData = {{"data", "gift box"}},
    };
}

void NotificationManager::OnCreate() {
    Singleton::OnCreate();
    Device::Get().shell.onNotification.Add(*this, [this](const std::string& id) { ClearBoxOf(id); });
}

void NotificationManager::OnDisable() {
    Device::Get().shell.onNotification.Remove(*this);
}

void NotificationManager::ClearBoxOf(const std::string& id) {
    // An id that belongs to no box gives -1 and leaves the stored ids alone.
    if (const int type = GetAdBoxTypeFromID(id); type != -1) Clear(type);
}

}  // namespace Kestrow::Manager
