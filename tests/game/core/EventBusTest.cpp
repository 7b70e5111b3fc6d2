/*
 * Puts three event buses through the same scenarios. A table of plain function pointers hides
 * their different calls for subscribing, unsubscribing and raising, and one listener type fits
 * them all. Each listener appends its letter to a shared string, so a single comparison checks who
 * was reached, how often and in which order. The last test covers the one point where the buses
 * differ by more than order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/core/events/ClientEventManager.h"
#include "game/core/events/CwEventManager.h"
#include "game/core/events/EventManager.h"

namespace {

using AchievementBus = Kestrow::Event::EventManager;
constexpr auto kReturnGame = Tessen::ClientEventType::ReturnGame;

std::string heard;

/// Listens on any of the buses, and signs `heard` with its letter.
struct Ear : Tracked, Kestrow::Event::EventListener<int>, CwEventListener<CwGameEvent>, Tessen::IClientEventListener {
    explicit Ear(char letter) : letter(letter) {}

    void OnEvent(const int&) override { Hear(); }
    void OnCwEvent(const CwGameEvent&) override { Hear(); }
    void OnClientEventHandler(Tessen::ClientEventType, Tessen::ClientEventParams) override { Hear(); }
    void Hear() {
        heard += letter;
        // The action is taken out before it runs, so it happens on the first delivery alone and
        // later raises just record the letter.
        if (const auto once = std::exchange(then, nullptr)) once();
    }

    char letter;
    std::function<void()> then;
};

struct Bus {
    const char* name;
    // Whether the latest subscriber is reached first; the expected strings depend on it.
    bool newestFirst;
    void (*add)(Ear&);
    void (*remove)(Ear&);
    void (*raise)();
};

const Bus kBuses[] = {
    {"Achievement", false, [](Ear& ear) { EventStartListening<int>(ear); },
     [](Ear& ear) { EventStopListening<int>(ear); }, [] { AchievementBus::TriggerEvent(1); }},
    {"RunState", false, [](Ear& ear) { CwEventStartListening<CwGameEvent>(ear); },
     [](Ear& ear) { CwEventStopListening<CwGameEvent>(ear); },
     [] { CwEventManager::TriggerEvent(CwGameEvent("Any")); }},
    {"Client", true, [](Ear& ear) { Tessen::EventManager::Instance().RegisterClientEventListener(kReturnGame, ear); },
     [](Ear& ear) { Tessen::EventManager::Instance().UnRegisterClientEventListener(kReturnGame, ear); },
     [] { Tessen::EventManager::Instance().DispatchClientEvent(kReturnGame); }},
};

std::string Raise(const Bus& bus) {
    heard.clear();
    bus.raise();
    return heard;
}

}  // namespace

TEST(EventBus, DeliversOnceToEachLivingListenerInTheBusOrder) {
    for (const Bus& bus : kBuses) {
        SCOPED_TRACE(bus.name);
        // Also shows that the listeners of the previous round left nothing behind.
        EXPECT_EQ(Raise(bus), "");
        Ear a('a'), c('c');
        auto b = std::make_unique<Ear>('b');
        // `a` is added twice but must be heard once, in the place of its first subscription.
        for (Ear* ear : {&a, b.get(), &c, &a}) bus.add(*ear);
        EXPECT_EQ(Raise(bus), bus.newestFirst ? "cba" : "abc");

        bus.remove(a);
        // Destroyed while still subscribed: the bus has to drop it without a call to remove.
        b.reset();
        EXPECT_EQ(Raise(bus), "c");
    }
}

TEST(EventBus, ListenersMayComeAndGoDuringADelivery) {
    for (const Bus& bus : kBuses) {
        SCOPED_TRACE(bus.name);
        Ear a('a'), b('b'), c('c'), late('l');
        // Subscribes in the reverse order on a newest-first bus, so that `a` is reached first on
        // every bus and acts before the others have their turn.
        for (Ear* ear : bus.newestFirst ? std::array{&c, &b, &a} : std::array{&a, &b, &c}) bus.add(*ear);
        a.then = [&] {
            bus.remove(a);
            bus.remove(b);
            bus.add(late);
        };
        // `b` was subscribed when the delivery began but is removed before its turn, so it stays
        // silent; `late` joins too late for this delivery.
        EXPECT_EQ(Raise(bus), "ac");
        EXPECT_EQ(Raise(bus), bus.newestFirst ? "lc" : "cl");
    }
}

TEST(EventBus, OnlyTheRunStateBusObjectsToRemovingAStranger) {
    Ear stranger('s'), member('m');
    const auto objection = [&]() -> std::string {
        try {
            CwEventStopListening<CwGameEvent>(stranger);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_NO_THROW(EventStopListening<int>(stranger));
    // Nobody listens to this event type yet, so the complaint is about the type. Once `member`
    // subscribes, the type is known and the complaint is about the listener.
    EXPECT_EQ(objection(), R"(Removing listener, but the event type "Carrowen::Tools::CwGameEvent" isn't registered.)");
    CwEventStartListening<CwGameEvent>(member);
    EXPECT_NE(objection().find("isn't subscribed"), std::string::npos);
}
