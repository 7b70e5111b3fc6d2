/*
 * Registers a builder for each board, which turns an SVG picture and a row of kStyles into a
 * finished object. The outline is read in picture units, scaled to metres, cut into three panels,
 * extruded and bent into a mesh that is kept for later boards of the same index. BuildBoard then
 * adds the track and, for some styles, sparkles, and gives the Board component pointers to these
 * children. The index ties everything together: template path, picture, style row and cached mesh.
 */
#include "content/models/boards/Boards.h"

#include <fmt/format.h>

#include "content/Palette.h"
#include "content/models/boards/DeckOutline.h"
#include "engine/base/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/player/effects/Board.h"

namespace {

// Picture units and metres for the same deck; dividing them gives the scale, 0.005625 m a unit
// across and 0.005 m along. Nothing is shifted, so the outline has to be drawn around the
// picture's origin.
constexpr Vec2 kPictureUnits{96, 320};
constexpr Vec2 kPictureMetres{0.54f, 1.6f};
constexpr float kThickness = 0.058f;
constexpr float kFlatLength = 0.52f;  // from the centre to where the tips turn up
constexpr float kTipRise = 0.28f;     // metres a metre
// These are positions in the material list that AddDeck passes, {rim, top}; change both together.
constexpr int kRimSlot = 0, kPictureSlot = 1;

struct BoardStyle {
    const char* name;
    uint32_t sparkle = 0;  // the colour of what a rare board scatters; 0 for none
};

// The row number is the board's index and thus picks its picture and template too, so reordering
// rows gives boards the wrong names. A row short of kBoardCount would leave a null name.
constexpr BoardStyle kStyles[kBoardCount] = {
    {"Basic"},
    {"Stripe"},
    {"4Dots"},
    {"Snow"},
    {"Solid"},
    {"Yellow Fish"},
    {"Colorful"},
    {"Rapid"},
    {"Nine"},
    {"Astar", 0xFFD84D},
    {"SALZBURG"},
    {"Artlong", 0x1F2630},
    {"Gazzua", 0xFFC233},
    {"Holy", 0xFF8F3D},
    {"Cyber Fish", 0x12D8D0},
    {"Captain", 0x58C4FF},
    {"Super", 0xFFD84D},
    {"Extreme", 0xFF3F9A},
    {"Vendetta", 0xD62F55},
    {"Death", 0x4FF5B8},
    {"WHITE LAND", 0x8CCBFF},
    {"ORIENTAL D", 0xFFD86B},
    {"SEIKAIHA", 0xFF9DBD},
    {"SCARAB", 0x12CDB4},
    {"RIALTO", 0xFFC233},
    {"ANEMOI", 0x2FB8E8},
    {"Oriental Sun", 0xFF7A45},
};

/// The outline seen from above, in metres, with y towards the nose.
std::vector<Vec2> LoadOutline(const std::string& picture) {
    const std::string file = "images/" + picture + ".svg";
    std::vector<Vec2> outline = ReadDeckOutline(Resources::Require(file));
    if (outline.empty()) throw FatalError{file + " has no readable outline"};
    // SVG counts y downwards, hence the -1. The point (48, -160) becomes (0.27, 0.8), at the nose.
    for (Vec2& point : outline) point *= Vec2{1, -1} * kPictureMetres / kPictureUnits;
    return outline;
}

/// The part of an outline where y times `side` is at least `limit`.
std::vector<Vec2> Beyond(const std::vector<Vec2>& outline, float side, float limit) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        // The modulo joins the last point to the first, so the outline counts as closed.
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const float fromPast = from.y * side - limit, toPast = to.y * side - limit;
        if (fromPast >= 0) kept.push_back(from);
        // Only an edge that truly crosses the limit adds a point; one that ends exactly on it
        // gives 0 here and isn't doubled. From y = 0.4 to 0.6 with the limit 0.52 the distances
        // are -0.12 and 0.08, so the cut lies at 0.6 of the way.
        if (fromPast * toPast < 0) kept.push_back(Lerp(from, to, fromPast / (fromPast - toPast)));
    }
    return kept;
}

/// Tail, middle and nose, so that no face lies across a bend.
std::vector<std::vector<Vec2>> Panels(const std::vector<Vec2>& outline) {
    // The middle takes two cuts: the first keeps y >= -0.52, the second, with the side reversed,
    // keeps y <= 0.52.
    return {Beyond(outline, -1, kFlatLength), Beyond(Beyond(outline, 1, -kFlatLength), -1, -kFlatLength),
            Beyond(outline, 1, kFlatLength)};
}

// Lays two decks into each other: the picture at full thickness, then a wider rim at three
// quarters of it, so the rim shows around the picture but stays below its faces. `outline` is a
// copy because it is scaled for the rim.
MeshPtr DeckMesh(std::vector<Vec2> outline) {
    const Placement laidFlat{kUp * (kThickness / 2), {90, 0, 0}};
    constexpr Vec2 kRimSpread{1.17f, 1.04f};
    MeshBuilder deck;
    deck.Slot(kPictureSlot).Glow(0.5f);
    for (const auto& panel : Panels(outline)) deck.Extrude(panel, kThickness, kWhite, laidFlat);
    for (Vec2& point : outline) point *= kRimSpread;
    deck.Slot(kRimSlot).Glow(0.2f);
    // The panels are cut again after scaling, so the rim bends at the same 0.52 m as the picture.
    for (const auto& panel : Panels(outline)) deck.Extrude(panel, kThickness * 0.75f, kWhite, laidFlat);
    // Lifts only what lies past the flat length: at z = 0.8 the tip rises by 0.28 * 0.28, about
    // 0.08 m.
    return deck.Warp([](Vec3 p) { return p + kUp * (std::max(std::abs(p.z) - kFlatLength, 0.0f) * kTipRise); }).Build();
}

MeshRenderer& AddDeck(SceneObject& root, int index) {
    const std::string picture = fmt::format("Boards/deck{:02}", index);
    // Each mesh is built on first use and shared from then on, while the materials below are made
    // for each deck. `index` has to lie in 0 to kBoardCount - 1.
    static MeshPtr meshes[kBoardCount];
    if (!meshes[index]) meshes[index] = DeckMesh(LoadOutline(picture));

    const MaterialPtr rim = MakeMaterial("board_rim"), top = MakeMaterial("board_deck");
    rim->SetColor("_TintColor", palette::kInk);
    top->SetTexture("_Picture", Sprite::Load(picture).texture);
    top->SetFloat("_PictureWidth", kPictureMetres.x);
    top->SetFloat("_PictureLength", kPictureMetres.y);
    return root.AddChild("Deck").Add<MeshRenderer>(meshes[index], std::vector{rim, top});
}

/// The ribbon of the rider's colour that the board leaves behind.
TrailRenderer& AddTrack(SceneObject& root) {
    auto& track = root.AddChild("Track", {{0, 0.03f, -0.55f}}).Add<TrailRenderer>();
    track.material = MakeMaterial("player_hair", palette::kCoral);
    track.colors = {{{0, kWhite.WithAlpha(0.6f)}, {1, kWhite.WithAlpha(0)}}};
    track.width = 0.34f;
    track.time = 0.45f;
    track.flat = true;
    return track;
}

SceneObject& AddSparkles(SceneObject& root, Color color) {
    SceneObject& emitter = root.AddChild("Sparkles", {{0, 0.12f, -0.7f}});
    auto& sparkles = emitter.Add<ParticleSystem>();
    sparkles.sprite = Sprite::Load("effects/sparkle");
    sparkles.startColor = color;
    sparkles.rate = 36;
    sparkles.radius = 0.22f;
    sparkles.lifetime = {0.3f, 0.5f};
    sparkles.size = {0.14f, 0.3f};
    sparkles.sizeOverLife = {0.4f, 1, 0.7f, 0};
    sparkles.wind = {0, 0.8f, 0};
    return emitter;
}

// The pointers stored in Board refer to children of `root`, so they hold only as long as those
// children do. ParticleObject isn't set for a style without sparkle.
void BuildBoard(SceneObject& root, int index) {
    const BoardStyle& style = kStyles[index];
    auto& board = root.Add<Board>();
    board.index = index;
    board.Name = style.name;
    board.BoardRenderer = &AddDeck(root, index);
    board.BoardColorRenderer = {&AddTrack(root)};
    if (style.sparkle) board.ParticleObject = &AddSparkles(root, Rgb(style.sparkle));
}

}  // namespace

std::string BoardTemplatePath(int index) {
    return fmt::format("Boards/Board{:02}", index);
}

void RegisterBoards() {
    for (int index = 0; index < kBoardCount; ++index) {
        // The builder keeps its own copy of `index`; a reference would outlive the loop variable.
        Templates::Register(BoardTemplatePath(index), [index](SceneObject& root) { BuildBoard(root, index); });
    }
}
