#pragma once
// Move pipeline tests: a board drawn in ASCII (top row first), the pipeline driven through the timer
// service in fixed frames, and the grid read back in the same letters.
//   . empty   W walker   w walker that leaves at the bottom   F frozen walker   J jumper   P teleporter
//   X jump-extrusion mover   H random-horizontal mover   O obstacle   B 2x2 walking boss   K 2x2 jumping boss
//   Q 2x2 jumper (not a boss)
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/board/GameData.h"
#include "battle/monsters/MonsterMovePipeline.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "foundation/audio/AudioControl.h"
#include "foundation/timers/DelayFunction.h"
#include "support/GeneratedTables.h"
#include "support/LocalDataScope.h"

namespace zumzum::test {

using Board = std::vector<std::string>;

class MoveBoardTest : public BattleTest {
  protected:
    static constexpr float kDownMoveTime = 0.3f;
    static constexpr float kJumpMoveTime = 0.5f;
    static constexpr float kFrame = 0.04f;

    static void SetUpTestSuite() { GeneratedTables::Install(); }

    void SetUp() override {
        BattleTest::SetUp();
        GameData::monsterWidth = GameData::monsterHeight = 100;
        GameData::InitMoveSequenceList();
        config = GameData::gameConfig();
        ASSERT_NE(config, nullptr);
        saved = {config->DownMoveTime, config->JumpMoveTime};
        config->DownMoveTime = kDownMoveTime;
        config->JumpMoveTime = kJumpMoveTime;
        engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        engine::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
        MonsterMovePipeline::timerOwner = engine::GameObject::Create("GameCtrl");
    }
    void TearDown() override {
        config->DownMoveTime = saved.first;
        config->JumpMoveTime = saved.second;
        GameData::MonsterYCount = 7;
        GameData::MonsterCreateY = 6;
        BattleTest::TearDown();
    }

    /// Puts the drawn pieces on a fresh grid of the drawing's size; the top row is the spawn row.
    void Draw(const Board& drawing) {
        GameData::MonsterYCount = static_cast<int>(drawing.size());
        GameData::MonsterCreateY = GameData::MonsterYCount - 1;
        GameData::NewGrid(static_cast<int>(drawing.front().size()));
        std::map<char, bool> placedWide;
        for (int row = 0; row < GameData::MonsterYCount; ++row) {
            for (int column = 0; column < GameData::MonsterXCount; ++column) {
                const char letter = At(drawing, column, row);
                if (letter == '.') continue;
                const bool wide = letter == 'B' || letter == 'K' || letter == 'Q';
                if (wide && placedWide[letter]) continue;
                placedWide[letter] = wide;
                BaseMonster* piece = Make(letter);
                ASSERT_TRUE(GameData::AddMonster({column, row}, piece))
                    << letter << " at " << column << "," << row;
                piece->SetChessPosAndSize(GameData::monsterWidth, GameData::monsterHeight, 0);
            }
        }
    }

    /// The grid in the drawing's letters.
    Board Drawn() const {
        Board drawing(static_cast<size_t>(GameData::MonsterYCount),
                      std::string(GameData::MonsterXCount, '.'));
        for (int row = 0; row < GameData::MonsterYCount; ++row)
            for (int column = 0; column < GameData::MonsterXCount; ++column)
                if (BaseMonster* piece = GameData::GetMonster({column, row}))
                    drawing[static_cast<size_t>(GameData::MonsterYCount - 1 - row)][column] =
                        letters.at(piece);
        return drawing;
    }

    /// The grid and the pieces agree: every anchor sits at its own cell with its whole footprint, every
    /// placeholder belongs to the anchor whose footprint holds it, and every live piece is on the grid once.
    void ExpectGridWhole() const {
        std::map<BaseMonster*, int> anchors;
        for (int column = 0; column < GameData::MonsterXCount; ++column) {
            for (int row = 0; row < GameData::MonsterYCount; ++row) {
                BaseMonster* held = GameData::GetCell({column, row});
                if (held == nullptr) continue;
                EXPECT_EQ(held->x, column);
                EXPECT_EQ(held->y, row);
                BaseMonster* anchor = GameData::GetCell(held->SourcePos);
                ASSERT_NE(anchor, nullptr) << "placeholder at " << column << "," << row << " lost its piece";
                EXPECT_FALSE(anchor->isPlaceHolder());
                const engine::Vector2Int size = anchor->GetSizeType();
                EXPECT_TRUE(column >= anchor->x && column < anchor->x + size.x && row >= anchor->y &&
                            row < anchor->y + size.y)
                    << "cell " << column << "," << row << " outside its piece's footprint";
                ++anchors[anchor];
            }
        }
        for (const auto& [piece, letter] : letters) {
            if (!piece->gameObject()->activeSelf()) continue;
            const engine::Vector2Int size = piece->GetSizeType();
            EXPECT_EQ(anchors[piece], size.x * size.y) << letter << " is not wholly on the grid";
        }
    }

    /// Move sounds played so far.
    static int SoundsPlayed() {
        int played = 0;
        for (const engine::AudioEvent& event :
             dynamic_cast<engine::RecordingAudioBackend&>(engine::AudioOutput::Main().backend()).events())
            played += event.kind == engine::AudioEvent::Kind::Play;
        return played;
    }

    /// Runs frames up to just before wait (the grid must not change), then one frame past it.
    void RunWait(float wait, const Board& unchanged) {
        float elapsed = 0;
        while (elapsed + kFrame < wait - 1e-4f) {
            Frames(1, kFrame);
            elapsed += kFrame;
        }
        EXPECT_EQ(Drawn(), unchanged) << "changed before " << wait << " s";
        Frames(1, kFrame);
    }

    LocalDataScope data;
    std::map<BaseMonster*, char> letters;
    std::shared_ptr<GameSceneConfig> config;
    std::pair<float, float> saved;

  private:
    static char At(const Board& drawing, int column, int row) {
        return drawing[drawing.size() - 1 - static_cast<size_t>(row)][static_cast<size_t>(column)];
    }

    BaseMonster* Make(char letter) {
        RowSpec spec;
        std::string move;
        switch (letter) {
            case 'W':
            case 'w':
            case 'F':
                move = "1001:0:-1";
                break;
            case 'J':
                move = "1002:0:-1";
                break;
            case 'P':
                move = "1005:0:-1";
                break;
            case 'X':
                move = "1003:0:-1";
                break;
            case 'H':
                move = "1004:0:-1";
                break;
            case 'O':
                spec.character = 3;
                break;
            case 'B':
                spec = {.size = "2x2", .isBoss = 1};
                move = "1001:0:-1";
                break;
            case 'K':
                spec = {.size = "2x2", .isBoss = 1};
                move = "1002:0:-1";
                break;
            case 'Q':
                spec.size = "2x2";
                move = "1002:0:-1";
                break;
            default:
                ADD_FAILURE() << "unknown letter " << letter;
        }
        MonsterConfigInfo* row = Row(spec);
        row->m_moveAction = move;
        row->m_buttomElim = letter == 'w';
        auto* go =
            engine::GameObject::CreateWith<engine::RectTransform>(std::string(1, letter), board->transform());
        auto* piece = go->AddComponent<ChessObj>();
        piece->UpdateItem(row, 100, {0, 0});
        if (letter == 'F') piece->AddBuff(BuffSpecialStatus::Frozen);
        letters[piece] = letter;
        return piece;
    }
};

}  // namespace zumzum::test
