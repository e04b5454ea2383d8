// Circle casts on a battle-sized board, through the grid and through Box2D's b2ShapeCast over the same
// shapes, and a fixed step with many moving circles.
//
// The board is 10.8 units wide: 7 columns x 10 rows of square cells, each holding a box piece 0.9 of the
// cell, inside four walls (the floor among them). Boards: empty (walls only), half (35 random cells) and
// full. Casts start from the launch strip under the board, aim upward (y at least 0.3, as the aim allows) and
// reach 30 units, with the ball's cast radius 0.216.
//
// Box2D's b2ShapeCast tests one pair of shapes, so the peer casts against every shape and keeps the nearest,
// as a program without a broad phase would; both are checked to agree on what each cast hits.
//
// The fixed step with N bare movers: circles with a body, each moving itself and casting once per step in
// FixedUpdate and bouncing off what it hits; the floor under the game's own balls (BallStepBench.cpp).
#include <benchmark/benchmark.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace {

using engine::Vector2;

constexpr int kColumns = 7, kRows = 10;
constexpr float kBoardWidth = 10.8f, kCell = kBoardWidth / kColumns, kPiece = kCell * 0.9f;
constexpr float kBoardBottom = 1.5f, kBoardTop = kBoardBottom + kRows * kCell;
constexpr float kWallThickness = 1;
constexpr float kCastRadius = 0.216f, kCastLength = 30;
constexpr int kWallLayer = 8, kPieceLayer = 9, kBallLayer = 10, kFloorLayer = 11;
const uint32_t kCastMask = engine::LayerMask::Bit(kWallLayer) | engine::LayerMask::Bit(kPieceLayer) |
                           engine::LayerMask::Bit(kFloorLayer);

enum Fill { kEmpty, kHalf, kFull };

struct Box {
    Vector2 center, half;
    int layer;
};

std::vector<Box> BoardShapes(Fill fill) {
    const float h = kWallThickness / 2, midY = kBoardTop / 2, wallHalfHeight = kBoardTop / 2 + kWallThickness;
    std::vector<Box> boxes = {
        {{-kBoardWidth / 2 - h, midY}, {h, wallHalfHeight}, kWallLayer},
        {{kBoardWidth / 2 + h, midY}, {h, wallHalfHeight}, kWallLayer},
        {{0, kBoardTop + h}, {kBoardWidth / 2 + kWallThickness, h}, kWallLayer},
        {{0, -h}, {kBoardWidth / 2 + kWallThickness, h}, kFloorLayer},
    };
    std::vector<int> cells(kColumns * kRows);
    for (int i = 0; i < kColumns * kRows; ++i)
        cells[size_t(i)] = i;
    std::mt19937 random(7);
    std::shuffle(cells.begin(), cells.end(), random);
    size_t count = fill == kEmpty ? 0 : fill == kHalf ? cells.size() / 2 : cells.size();
    for (size_t i = 0; i < count; ++i) {
        int x = cells[i] % kColumns, y = cells[i] / kColumns;
        boxes.push_back({{-kBoardWidth / 2 + (x + 0.5f) * kCell, kBoardBottom + (y + 0.5f) * kCell},
                         {kPiece / 2, kPiece / 2},
                         kPieceLayer});
    }
    return boxes;
}

struct Cast {
    Vector2 origin, direction;
};

std::vector<Cast> LaunchCasts() {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-kBoardWidth / 2 + 0.3f, kBoardWidth / 2 - 0.3f), y(0.3f, 1.2f),
        dx(-1, 1), dy(0.3f, 1);
    std::vector<Cast> casts(256);
    for (Cast& cast : casts)
        cast = {{x(random), y(random)}, Vector2{dx(random), dy(random)}.Normalized()};
    return casts;
}

void BuildWorld(const std::vector<Box>& boxes) {
    engine::Engine::Reset();
    engine::Physics2D().SetGrid(kCell, {-kBoardWidth / 2, kBoardBottom});
    engine::Physics2D().IgnoreLayerCollision(kBallLayer, kBallLayer);
    for (const Box& box : boxes) {
        engine::GameObject* go = engine::GameObject::Create("box");
        go->SetLayer(box.layer);
        go->transform()->SetPosition(box.center);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(box.half * 2);
    }
}

// Box2D's side: one polygon proxy per box, and the moving circle.
class Box2dBoard {
  public:
    explicit Box2dBoard(const std::vector<Box>& boxes) : boxes_(boxes), vertices_(boxes.size() * 4) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            b2Vec2* v = &vertices_[i * 4];
            Vector2 h = boxes[i].half;
            v[0] = {-h.x, -h.y};
            v[1] = {h.x, -h.y};
            v[2] = {h.x, h.y};
            v[3] = {-h.x, h.y};
        }
    }

    /// The index of the nearest box hit, -1 for none.
    int Nearest(const Cast& cast) const {
        b2ShapeCastInput input;
        b2Vec2 center(0, 0);
        input.proxyB.Set(&center, 1, kCastRadius);
        input.transformB.Set({cast.origin.x, cast.origin.y}, 0);
        input.translationB = {cast.direction.x * kCastLength, cast.direction.y * kCastLength};
        float best = 2;
        int nearest = -1;
        for (size_t i = 0; i < boxes_.size(); ++i) {
            input.proxyA.Set(&vertices_[i * 4], 4, 0);
            input.transformA.Set({boxes_[i].center.x, boxes_[i].center.y}, 0);
            b2ShapeCastOutput output;
            if (b2ShapeCast(&output, &input) && output.lambda < best) {
                best = output.lambda;
                nearest = int(i);
            }
        }
        return nearest;
    }

  private:
    std::vector<Box> boxes_;
    std::vector<b2Vec2> vertices_;
};

engine::RaycastHit2D GridCast(const Cast& cast) {
    return engine::Physics2D().CircleCast(cast.origin, kCastRadius, cast.direction, kCastLength, kCastMask);
}

/// How many casts the two disagree on: hit against miss, or boxes whose centres differ.
int Disagreements(const std::vector<Box>& boxes, const std::vector<Cast>& casts) {
    Box2dBoard peer(boxes);
    int count = 0;
    for (const Cast& cast : casts) {
        engine::RaycastHit2D hit = GridCast(cast);
        int nearest = peer.Nearest(cast);
        if (bool(hit) != (nearest >= 0)) {
            ++count;
        } else if (hit) {
            Vector2 c(hit.transform()->position());
            count += engine::Vector2::Distance(c, boxes[size_t(nearest)].center) > 1e-4f;
        }
    }
    return count;
}

void BM_CircleCast_Grid(benchmark::State& state) {
    std::vector<Box> boxes = BoardShapes(Fill(state.range(0)));
    std::vector<Cast> casts = LaunchCasts();
    BuildWorld(boxes);
    state.counters["disagreements_with_box2d"] = Disagreements(boxes, casts);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GridCast(casts[i]));
        i = (i + 1) % casts.size();
    }
    state.counters["shapes"] = double(boxes.size());
    engine::Engine::Reset();
}

void BM_CircleCast_Box2dShapeCast(benchmark::State& state) {
    std::vector<Box> boxes = BoardShapes(Fill(state.range(0)));
    std::vector<Cast> casts = LaunchCasts();
    Box2dBoard peer(boxes);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(peer.Nearest(casts[i]));
        i = (i + 1) % casts.size();
    }
    state.counters["shapes"] = double(boxes.size());
}

// The bare mover: moves itself each fixed step, casting once ahead over the step's travel and bouncing off
// what the cast hits.
class CastingMover : public engine::Behaviour {
  public:
    Vector2 velocity;

  protected:
    void FixedUpdate() override {
        Vector2 at(transform()->position());
        float travel = velocity.Magnitude() * engine::Time::fixedDeltaTime();
        engine::RaycastHit2D hit =
            engine::Physics2D().CircleCast(at, kCastRadius, velocity, travel, kCastMask);
        if (hit) {
            transform()->SetPosition(hit.centroid);
            velocity = Vector2::Reflect(velocity, hit.normal);
        } else {
            transform()->SetPosition(at + velocity * engine::Time::fixedDeltaTime());
        }
    }
};

void BM_FixedStep_BareMovers(benchmark::State& state) {
    const int balls = int(state.range(0));
    BuildWorld(BoardShapes(Fill(state.range(1))));
    std::vector<Cast> launches = LaunchCasts();
    for (int i = 0; i < balls; ++i) {
        const Cast& launch = launches[size_t(i) % launches.size()];
        engine::GameObject* go = engine::GameObject::Create("ball");
        go->SetLayer(kBallLayer);
        go->transform()->SetPosition(launch.origin);
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(kCastRadius / 1.2f);
        go->AddComponent<engine::Rigidbody2D>();
        go->AddComponent<CastingMover>()->velocity = launch.direction * 12;
    }
    engine::Engine::Get().Tick(engine::Time::kFixedDeltaTime);  // Start runs; the balls leave the strip
    for (auto _ : state)
        engine::Engine::Get().Tick(engine::Time::kFixedDeltaTime);
    state.counters["per_cast"] = benchmark::Counter(
        double(balls), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Engine::Reset();
}

void FillArguments(benchmark::internal::Benchmark* b) {
    b->ArgName("board")->Arg(kEmpty)->Arg(kHalf)->Arg(kFull);
}

BENCHMARK(BM_CircleCast_Grid)->Apply(FillArguments);
BENCHMARK(BM_CircleCast_Box2dShapeCast)->Apply(FillArguments);
BENCHMARK(BM_FixedStep_BareMovers)
    ->ArgNames({"balls", "board"})
    ->ArgsProduct({{1, 10, 50, 200, 500}, {kEmpty, kHalf, kFull}});

}  // namespace
