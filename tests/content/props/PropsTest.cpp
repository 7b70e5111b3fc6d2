/*
 * Rides a hero over short layouts written in the tests and checks what the props do to him and
 * where their parts and shots are. LaunchProps lays the layout, RideTo brings him to a distance,
 * and HurtUntil rides on while noting lost health. The asserted positions fit layout distances
 * counted from z = 100: a pad at 20 is met at about 120. He only moves forward, so the steps
 * within a test have to keep their order.
 */
#include "driver/autopilot/Autopilot.h"
#include "engine/physics/Physics.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/player/states/JumpState.h"
#include "game/run/events/EagleEvent.h"
#include "game/run/hazards/ShortLived.h"
#include "support/RideTest.h"

namespace {

class PropsTest : public RideTest {
protected:
    /// With a hero whose health does not drain.
    void LaunchProps(const std::string& layout) {
        LaunchTrack(layout);
        // With the drain off, a fall in health means that something hit him. HurtUntil relies on
        // this.
        Hero().healthComponent->isAutoDecrease = false;
    }
    /// Whether he is hurt on the way there.
    bool HurtUntil(float z, Autopilot* pilot = nullptr) {
        // Starts from full health, then looks at it at each check on the way. Without a pilot he
        // rides unsteered; with one the pilot may dodge. The ride does not stop at the first hit
        // but goes on to z, so callers can count on his position afterwards.
        HealthBarComponent& health = *Hero().healthComponent;
        health.AddHealth(health.maxHealth);
        bool hurt = false;
        const auto arrived = [&] {
            hurt |= health.GetCurrentHealth() < health.maxHealth;
            // The loss is noted before it is made good; the other way round it would go unseen.
            // The refill keeps him alive to the end of the stretch.
            if (hurt) health.AddHealth(health.maxHealth);
            return Hero().Object().Position().z >= z;
        };
        pilot ? pilot->RideUntil(arrived, "the end") : driver->Until(arrived, "the end", 200);
        return hurt;
    }
    static std::vector<SceneObject*> Shots() {
        std::vector<SceneObject*> shots;
        // Other short-lived objects exist besides shots, so the flag has to be checked. The
        // pointers are good only while the shots live: use them before riding on.
        for (const auto* life : Scene::Active().FindAll<ShortLived>()) {
            if (life->isShot) shots.push_back(&life->Object());
        }
        return shots;
    }
    /// The pieces of the first segment, after it has been laid again ahead of the hero.
    void RideUntilLaidAgain(const SceneObject& piece) {
        // A piece's z grows when its segment is moved ahead, so any z beyond the starting one
        // marks the new turn. Health is topped up meanwhile, since whatever he meets on the way is
        // not under test.
        const float z = piece.Position().z;
        driver->Until(
            [&] {
                Hero().healthComponent->AddHealth(100);
                return piece.Position().z > z;
            },
            "the segment's next turn", 200);
    }
};

struct HazardCase {
    const char* name;
    const char* layout;
    bool hitsTheMiddle;  // whatever the timing
};

// GoogleTest calls this to name the parameter in its messages; otherwise it would print the
// struct's raw bytes.
void PrintTo(const HazardCase& hazard, std::ostream* out) {
    *out << hazard.name;
}

class HazardTest : public PropsTest, public testing::WithParamInterface<HazardCase> {};

TEST_P(HazardTest, HurtsInItsLanesAndLeavesAWayRound) {
    LaunchProps(GetParam().layout);
    // The first pass is unsteered and ends at 195, beyond a hazard at 160. The second goes on to
    // 295 with a pilot, who has to get by unhurt.
    const bool hurt = HurtUntil(195);
    // Demands a hit only where hitsTheMiddle is set. For a hazard such as the pendulum, either
    // outcome passes.
    EXPECT_TRUE(hurt || !GetParam().hitsTheMiddle);
    // Fever is ruled out, so the pilot has to find his way by steering.
    Autopilot pilot(*driver, {.usesFever = false});
    EXPECT_FALSE(HurtUntil(295, &pilot));
}

INSTANTIATE_TEST_SUITE_P(Every, HazardTest,
                         testing::ValuesIn<std::vector<HazardCase>>({
                             {"bollards", "60 .xxx. bollards", true},
                             {"guillotine", "60 xxx.. guillotine", true},
                             {"pusher", "60 ..xxx pusher", true},
                             {"tubes", "50 xxx.. tubes", true},
                             {"spinner", "60 .xxx. spinner", true},
                             {"cannon", "60 ..x.. cannon", true},
                             {"mortar", "60 ..x.. mortar", true},
                             {"carts", "60 ..x.. carts", true},
                             {"pendulum", "60 .xxx. pendulum", false},
                             {"boom", "60 xxx.. boom", false},
                             {"roller", "60 .xxx. roller", false},
                             {"crusher", "60 .xxx. crusher", false},
                             {"turret", "60 xxxxx turret", false},
                             {"snowballs", "60 x.... snowballs", false},
                         }));

TEST_F(PropsTest, SweepersKeepMovingWithinTheirLanes) {
    // All six pieces leave the middle lane free, so the unsteered hero can ride between them.
    LaunchProps(
        "90 xx... pendulum\n80 xx... roller\n70 xx... boom\n60 ...xx crusher\n95 ...xx boom\n85 ...A. mover lanes=1");
    RideTo(105);
    std::map<const Collider*, std::pair<Bounds, Bounds>> seen;  // at first, and all along
    while (Hero().Object().Position().z < 160) {
        Step();
        for (const char* kind : {"pendulum", "roller", "boom", "crusher", "mover"}) {
            for (const SceneObject* piece : Pieces(kind)) {
                for (const Collider* collider : piece->GetAllInChildren<Collider>()) {
                    // Colliders without a tag are left out of the count and the measurements.
                    if (collider->Object().tag.empty()) continue;
                    const Bounds now = collider->WorldBounds();
                    // try_emplace stores the bounds on the first sighting and leaves them alone
                    // later, so first stays as it was while all grows to everything the collider
                    // has swept.
                    auto& [first, all] = seen.try_emplace(collider, now, now).first->second;
                    all = all.Joined(now);
                }
            }
        }
    }
    // One tagged collider for each of the six pieces. Without this check, an empty map would pass
    // the loop below.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [collider, bounds] : seen) {
        const auto& [first, all] = bounds;
        // Having swept over a metre more than its own size proves that it moved.
        EXPECT_GT(Length(all.Size() - first.Size()), 1) << collider->Object().Path();
        // The distance from the centre line to the near edge of the swept box: a sweep from x = 1
        // to 3 has centre 2 and extent 1, which gives 1.
        EXPECT_GT(std::abs(all.center.x) - all.extents.x, 0.6f) << collider->Object().Path();
    }
}

TEST_F(PropsTest, ShootersFireTheirShareOnceAndShotsRemoveThemselves) {
    LaunchProps("40 xxxxx turret\n95 x...x cannon shots=2");
    RideTo(108);
    const auto balls = Shots();
    ASSERT_EQ(balls.size(), 2u);
    // Two different x values show that the balls came from different lanes. They are read before
    // the next ride, by whose end shots may have removed themselves.
    EXPECT_NE(balls[0]->Position().x, balls[1]->Position().x);
    const SceneObject& turret = *Pieces("turret").at(0);
    RideTo(168);
    EXPECT_EQ(Shots().size(), 4u);
    RideTo(190);
    EXPECT_THAT(Shots(), testing::IsEmpty());

    RideUntilLaidAgain(turret);
    // Checked straight after the segment is laid, while the gantry is still down; it is up by the
    // time he is 25 m away.
    EXPECT_LT(turret.At("Gantry").Position().y, -5);
    // Called for the ride and its refills; the result does not matter here.
    HurtUntil(turret.Position().z - 25);
    EXPECT_NEAR(turret.At("Gantry").Position().y, 0, 0.2f);
    EXPECT_THAT(Shots(), testing::SizeIs(2)) << "it fires again";
}

TEST_F(PropsTest, AMortarRestsOnceHeIsNear) {
    LaunchProps("80 x.... mortar");
    RideTo(150);
    // The mortar stands at about 180, so it has fired at least three times with 30 m to go. By 200
    // no shot may be left.
    EXPECT_THAT(Shots(), testing::SizeIs(testing::Ge(3)));
    RideTo(200);
    EXPECT_THAT(Shots(), testing::IsEmpty());
}

TEST_F(PropsTest, OnASegmentThatIsLaidAgainBarriersAreOpenAndSpentPropsAreOutOfTheWay) {
    // The middle lane holds nothing but boxes and the bridge's '=', which lets an unsteered hero
    // cross this segment unhurt at the end.
    LaunchProps(
        "20 x.... bollards\n30 ...xx pusher slabs=1\n40 xx... tubes rings=1\n80 ....x snowballs\n"
        "90 xxxxx boxes\n10 xx=xx bridge");
    RideTo(101);
    const SceneObject& bollards = *Pieces("bollards").at(0);
    const SceneObject& segment = *bollards.Parent();
    RideUntilLaidAgain(bollards);
    // The resting poses are checked before he comes near: the bollard sunk, the slab beyond x = 5
    // and the tube upright.
    EXPECT_LT(bollards.At("Hatch/Bollard").Position().y, -1);
    EXPECT_GT(segment.At("pusher/Row/Slab").Position().x, 5);
    EXPECT_NEAR(Angle(segment.At("tubes/Row/Tube").Up(), kUp), 0, 0.1f);
    HurtUntil(segment.Position().z);
    EXPECT_THAT(segment.GetAllInChildren<ShortLived>(), testing::IsEmpty());
    EXPECT_FALSE(HurtUntil(segment.Position().z + 99));
}

TEST_F(PropsTest, ABumperThrowsHimOnWithoutALanding) {
    LaunchProps("20 .xxx. pad\n35 .xxx. bumper");
    RideTo(122);
    // A landing on the bumper at about 135 would end the jump there. Leaving the state between
    // 149.5 and 154.5 shows that he was thrown on in the same jump.
    driver->Until([] { return !Hero().IsIn<Kestrow::State::JumpState>(); }, "the landing");
    EXPECT_NEAR(Hero().Object().Position().z, 152, 2.5f);
}

TEST_F(PropsTest, ToysBurstWithoutHarmAndColouredOnesCountAsBlocks) {
    LaunchProps(
        "10 ..x.. boxes\n20 ..x.. pots\n30 ..x.. snowman\n40 ..x.. gust\n55 ..A.. totem\n60 .AAA. barrels\n"
        "80 ..B.. barrels");
    RideTo(100);
    Wear('A');
    // Takes him through boxes, pots and snowman at about 110, 120 and 130. Their parts have to be
    // inactive but his health untouched.
    EXPECT_FALSE(HurtUntil(134));
    for (const auto& [kind, part] : {std::pair{"boxes", "Box"}, {"pots", "Pot"}, {"snowman", "Figure"}}) {
        EXPECT_FALSE(Pieces(kind).at(0)->At(part).ActiveSelf()) << kind;
    }
    RideTo(142);
    EXPECT_GT(Hero().Velocity().z, 13);
    EXPECT_FALSE(HurtUntil(170));
    // The totem and the barrels at 155 and 160 wear his colour and count one each. The barrels of
    // B at 180 then have to hurt him.
    EXPECT_EQ(Hero().colorComponent->ComboValue, 2);
    EXPECT_TRUE(Pieces("snowman").at(0)->At("Figure").ActiveSelf());
    EXPECT_TRUE(HurtUntil(190));
}

TEST_F(PropsTest, AnEagleFliesAheadOfHimAndIsGone) {
    LaunchProps("10 ..x.. eagle");
    RideTo(130);
    const auto* flight = Scene::Active().FindFirst<EagleEvent>();
    // Stops the test here if there is no flight, since the next line goes through the pointer.
    ASSERT_TRUE(flight);
    EXPECT_GT(flight->Eagle->Position().z, 135);
    RideTo(170);
    EXPECT_FALSE(Scene::Active().FindFirst<EagleEvent>());
}

}  // namespace
