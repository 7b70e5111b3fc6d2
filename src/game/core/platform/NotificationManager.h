#pragma once

#include <cstdint>
#include <string>

#include "game/core/singleton/Singleton.h"

struct LocalNotification;

namespace Kestrow::Manager {

/// Tells the player, through the phone, when a timed reward box opens. Box types run from 0 to 3.
class NotificationManager : public Singleton<NotificationManager> {
public:
    /// Replaces the box's own earlier notification, and leaves those of the other boxes.
    void Regist(uint64_t notiAfterSec, int type);
    void Clear(int adType);
    /// -1 when no box has that notification.
    int GetAdBoxTypeFromID(const std::string& id) const;
    /// The stored preference that holds the id of a box's notification.
    static std::string GetNotiID(int type);
    static LocalNotification CreateNotification(int64_t fireAfterSec);

    void OnCreate() override;
    void OnDisable() override;

private:
    void ClearBoxOf(const std::string& id);
};

}  // namespace Kestrow::Manager

using Kestrow::Manager::NotificationManager;
