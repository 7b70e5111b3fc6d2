/*
 * Builds three scenes that lay out riders, riding motions and boards like goods on shelves.
 * Shelves sets up an orthographic camera and hands out places from left to right and top to
 * bottom, one for each call of Next. The builders put a model at each place, and Demonstration
 * starts what the model has to show. Since places are given out in call order, the order of the
 * calls is the layout.
 */
#include "content/workshop/RiderShowrooms.h"

#include "content/models/boards/Boards.h"
#include "content/models/riders/Rider.h"
#include "content/models/riders/RiderMotion.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/player/effects/Board.h"
#include "game/progression/shop/UICharacterController.h"

namespace {

constexpr Vec3 kAsInARun{-22, 0, 0};

/// Shows exhibits in rows that fill the screen, all from the same angle.
class Shelves {
public:
    Shelves(Scene& scene, int columns, Vec2 cell) : scene(scene), columns(columns), cell(cell) {
        // The grid's top left corner is the origin and the rows go down into negative y. The
        // height follows from a 9 to 16 screen: three columns of 2 give 6 by 10.67, which holds
        // five rows of 2.13. Further rows would fall below the picture.
        const float width = cell.x * static_cast<float>(columns), height = width * 16 / 9;
        auto& camera = scene.Add("Main Camera", {{width / 2, -height / 2, -20}}).Add<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = height / 2;
        camera.background = Rgb(0xB5CDF2);
    }

    /// `height` is that of the exhibit's origin, as a share of its cell.
    SceneObject& Next(Vec3 turn, float height = 0.15f) {
        const int column = count % columns, row = count / columns;
        ++count;
        // In cells of 2 by 2.13, the first exhibit at a height of 0.15 stands at x = 1 and y =
        // (0.15 - 1) * 2.13, about -1.81, which is just above the bottom edge of its cell.
        return scene.Add("Exhibit", {Vec3(cell * Vec2(column + 0.5f, height - 1 - row), 0), turn});
    }

private:
    Scene& scene;
    int columns;
    Vec2 cell;
    int count = 0;
};

/// Does something to its exhibit once it has started, and again every so often.
class Demonstration : public Component {
public:
    explicit Demonstration(std::function<void()> show, float period = 0) : show(std::move(show)), period(period) {}

    void OnStart() override {
        show();
        // Calls itself again through the timer, so a positive period repeats for as long as the
        // timer runs. A period of 0 shows once.
        if (period > 0) CallAfter(period, [this] { OnStart(); });
    }

private:
    std::function<void()> show;
    float period;  // seconds; 0 for once
};

// Hangs a board under `parent` and turns its particles off, so only the board is seen.
void FitBoard(SceneObject& parent, int index) {
    Templates::Find(BoardTemplatePath(index)).Instantiate({.parent = &parent}).Require<Board>().ParticleOff();
}

void BuildRiders(Scene& scene) {
    Shelves shelves(scene, 3, {2, 2.13f});
    // Each rider takes exactly three places, which fills one row of the three columns: the menu
    // figure, the same figure dancing, and the rider on a board. A fourth exhibit here would shift
    // all later rows.
    for (int index = 0; index < kRiderCount; ++index) {
        const Template menuRider = Templates::Find("Characters/MenuRider" + std::to_string(index));
        menuRider.Instantiate({.parent = &shelves.Next(kZero, 0.03f)}).FindDescendant("MaxLv")->SetActive(false);
        SceneObject& dancer = menuRider.Instantiate({.parent = &shelves.Next(kZero, 0.03f)});
        dancer.Add<Demonstration>([&dancer] { dancer.Require<UICharacterController>().SetDancing(); });
        // Steps of five spread the boards, so rider 1 stands on board 5.
        FitBoard(AddRider(shelves.Next(kAsInARun), index).boardMount, index * 5);
    }
}

void BuildMotions(Scene& scene) {
    Shelves shelves(scene, 4, {2.2f, 3.1f});
    // The lambda below keeps a reference to the state, so the controller's states must live as
    // long as the exhibits.
    for (const AnimatorController::State& state : RidingController()->states) {
        const RiderRig rig = AddRider(shelves.Next(kAsInARun), 0);
        FitBoard(rig.boardMount, 0);
        rig.glider.SetActive(state.name == "Fly");
        rig.rocket.SetActive(state.name == "Rocket");
        // The board goes for every state whose name starts with "Fly", while the glider shows for
        // "Fly" alone. Renaming a state therefore changes what its rider carries.
        rig.boardMount.SetActive(!state.name.starts_with("Fly") && state.name != "Rocket");
        // A looping clip is started once and goes on by itself. Any other is played again one
        // second after its end: a clip of 0.8 s comes back every 1.8 s.
        rig.body.Add<Demonstration>([rig, &state] { rig.animator.Play(state.name); },
                                    state.clip.loop ? 0 : state.clip.length + 1);
    }
}

void BuildBoards(Scene& scene) {
    // Seven columns of 0.66 are 4.62 wide and so 8.21 high, room for four rows or 28 boards.
    Shelves shelves(scene, 7, {0.66f, 2});
    for (int index = 0; index < kBoardCount; ++index) FitBoard(shelves.Next({-65, 20, 0}, 0.5f), index);
}

}  // namespace

void RegisterRiderShowrooms() {
    Scenes::Register("Showroom-Riders", BuildRiders);
    Scenes::Register("Showroom-Motions", BuildMotions);
    Scenes::Register("Showroom-Boards", BuildBoards);
}
