// Which posts reach which handlers: arguments convert to handler parameters as a call would pass them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/events/EventController.h"
#include "foundation/events/GameEventEnum.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using engine::Callback;
using engine::GameObject;
using zumzum::GameEventEnum;
using Bus = zumzum::Utils::EventController<GameEventEnum>;

// Has the values 0 and 1 so that a row can show an enumerator staying apart from the int it would
// cast to.
enum class Revive { eVideo = 0, eDiamond = 1 };

class Monster : public engine::Behaviour {
  public:
    explicit Monster(std::string t) : tag(std::move(t)) {}
    std::string tag;
};
// Adds nothing to Monster, so rows that use it test the type relation alone.
class ChessPiece : public Monster {
  public:
    using Monster::Monster;
};
// A second, non-empty base first, so the Monster part does not start at the object's address.
struct Marker {
    virtual ~Marker() = default;
    int mark = 7;
};
// Passing this object on as a Monster* has to move the pointer to the Monster part. The handler
// reads tag through what it receives, so "monster marked" appears only if that step was made.
class MarkedPiece : public Marker, public Monster {
  public:
    using Monster::Monster;
};
// A component like Monster but not derived from it: sharing the engine's base classes must not be
// enough to reach a Monster* handler.
class Stranger : public engine::Behaviour {};
// A table row: a plain class, not an engine object.
struct SkillRow {
    int id = 0;
};

std::vector<std::string> journal;

// Gives null a text of its own, so that a handler called with a null pointer differs in the
// journal from one not called at all.
std::string TagOf(const Monster* monster) {
    return monster ? monster->tag : "null";
}

class Receiver : public engine::Behaviour {
  public:
    void OnMonster(Monster* m) { journal.push_back("monster " + TagOf(m)); }
    void OnConstMonster(const Monster* m) { journal.push_back("const monster " + TagOf(m)); }
    void OnPiece(ChessPiece* p) { journal.push_back("piece " + TagOf(p)); }
    void OnObject(GameObject* go) { journal.push_back("object " + (go ? go->name() : std::string("null"))); }
    void OnComponent(engine::Component* c) { journal.push_back(c ? "component" : "component null"); }
    // A null row is written as -1, which keeps it apart from kRow's 42 and from the default id 0.
    void OnRow(const SkillRow* row) { journal.push_back("row " + std::to_string(row ? row->id : -1)); }
    void OnText(std::string text) { journal.push_back("text " + text); }
    void OnInt(int value) { journal.push_back("int " + std::to_string(value)); }
    void OnLong(long value) { journal.push_back("long " + std::to_string(value)); }
    void OnDouble(double value) { journal.push_back("double " + std::to_string(value)); }
    void OnRevive(Revive value) { journal.push_back("revive " + std::to_string(static_cast<int>(value))); }
    // Writes an entry although it gets no data, so a call made with surplus arguments would show.
    void OnNothing() { journal.push_back("nothing"); }
    void OnPair(Monster* m, std::string text) { journal.push_back("pair " + TagOf(m) + " " + text); }
};

// Adds one Receiver method under the parameter list A, which the row spells out instead of having
// it deduced. With A empty the callback is void(). As Method is a template argument,
// Listen<&Receiver::OnInt, int> is an ordinary function and fits the listen field as it stands.
template <auto Method, class... A>
void Listen(Bus& bus, Receiver* r) {
    bus.AddEvent(GameEventEnum::DamageFlyText, Callback<void(A...)>::template bind<Method>(r));
}

// The fields keep the exact pointer types because a post is judged by the static type of its
// argument; a row that wants to post a piece as Monster* casts it.
struct Objects {
    ChessPiece* piece;
    MarkedPiece* marked;
    Stranger* stranger;
    GameObject* ball;
};

// One row of the table: a handler to add, a post to make and the journal expected afterwards.
struct ConversionCase {
    const char* what;
    std::function<void(Bus&, Receiver*)> listen;
    // A function and not a stored value, because keeping the arguments in a common type would lose
    // the very types under test.
    std::function<void(Bus&, const Objects&)> post;
    std::vector<std::string> delivered;  // empty: the post reaches nothing
};

// Listen names the same enumerator itself, so the two must change together or the posts would go
// to a key without handlers.
constexpr GameEventEnum kKey = GameEventEnum::DamageFlyText;

// Const, so that &kRow is a const SkillRow*, the exact type that OnRow takes.
const SkillRow kRow{42};

// The rows settle these rules. Pointers convert from derived to base and may gain const, but do
// not go down to a derived type or lose const, whatever the object really is. Null reaches pointer
// parameters but not text. Literals, C strings, string views and std::string reach text. Numbers
// and enums must match exactly, and so must the number of arguments. With several arguments all
// have to convert: a stranger beside "crit" stops the whole call.
const std::vector<ConversionCase>& Cases() {
    // Built on the first call and kept, so the reference returned stays valid.
    static const std::vector<ConversionCase> cases = {
        {"the same number type",
         Listen<&Receiver::OnInt, int>,
         [](Bus& b, auto&) { b.OnEvent(kKey, 120); },
         {"int 120"}},
        {"the same enum",
         Listen<&Receiver::OnRevive, Revive>,
         [](Bus& b, auto&) { b.OnEvent(kKey, Revive::eDiamond); },
         {"revive 1"}},
        {"the same object pointer",
         Listen<&Receiver::OnObject, GameObject*>,
         [](Bus& b, const Objects& o) { b.OnEvent(kKey, o.ball); },
         {"object ball"}},
        {"a derived object to its base",
         Listen<&Receiver::OnMonster, Monster*>,
         [](Bus& b, const Objects& o) { b.OnEvent(kKey, o.piece); },
         {"monster piece"}},
        {"a derived object whose base part is offset",
         Listen<&Receiver::OnMonster, Monster*>,
         [](Bus& b, const Objects& o) { b.OnEvent(kKey, o.marked); },
         {"monster marked"}},
        {"a derived object to the engine's component",
         Listen<&Receiver::OnComponent, engine::Component*>,
         [](Bus& b, const Objects& o) { b.OnEvent(kKey, o.piece); },
         {"component"}},
        {"a derived object to a const base",
         Listen<&Receiver::OnConstMonster, const Monster*>,
         [](Bus& b, const Objects& o) { b.OnEvent(kKey, o.piece); },
         {"const monster piece"}},
        {"a const object to a non-const parameter",
         Listen<&Receiver::OnMonster, Monster*>,
         [](Bus& b, const Objects& o) { b.OnEvent(kKey, static_cast<const Monster*>(o.piece)); },
         {}},
        {"a base pointer to a derived parameter, whatever it points at",
         Listen<&Receiver::OnPiece, ChessPiece*>,
         [](Bus& b, const Objects& o) { b.OnEvent(kKey, static_cast<Monster*>(o.piece)); },
         {}},
        {"an unrelated object",
         Listen<&Receiver::OnMonster, Monster*>,
         [](Bus& b, const Objects& o) { b.OnEvent(kKey, o.stranger); },
         {}},
        {"a null derived pointer",
         Listen<&Receiver::OnMonster, Monster*>,
         [](Bus& b, auto&) { b.OnEvent(kKey, static_cast<ChessPiece*>(nullptr)); },
         {"monster null"}},
        {"nullptr to an object pointer",
         Listen<&Receiver::OnMonster, Monster*>,
         [](Bus& b, auto&) { b.OnEvent(kKey, nullptr); },
         {"monster null"}},
        {"nullptr to a row pointer",
         Listen<&Receiver::OnRow, const SkillRow*>,
         [](Bus& b, auto&) { b.OnEvent(kKey, nullptr); },
         {"row -1"}},
        {"nullptr to text",
         Listen<&Receiver::OnText, std::string>,
         [](Bus& b, auto&) { b.OnEvent(kKey, nullptr); },
         {}},
        {"a row pointer to its const parameter",
         Listen<&Receiver::OnRow, const SkillRow*>,
         [](Bus& b, auto&) { b.OnEvent(kKey, &kRow); },
         {"row 42"}},
        {"a string literal to text",
         Listen<&Receiver::OnText, std::string>,
         [](Bus& b, auto&) { b.OnEvent(kKey, "Idle"); },
         {"text Idle"}},
        {"a C string to text",
         Listen<&Receiver::OnText, std::string>,
         [](Bus& b, auto&) {
             // A variable of type const char*, whereas the literal in the row before is an array
             // of char.
             const char* name = "Run";
             b.OnEvent(kKey, name);
         },
         {"text Run"}},
        {"a string view to text",
         Listen<&Receiver::OnText, std::string>,
         [](Bus& b, auto&) { b.OnEvent(kKey, std::string_view("Hit")); },
         {"text Hit"}},
        {"a std::string to text",
         Listen<&Receiver::OnText, std::string>,
         [](Bus& b, auto&) { b.OnEvent(kKey, std::string("Die")); },
         {"text Die"}},
        {"a null C string to text",
         Listen<&Receiver::OnText, std::string>,
         [](Bus& b, auto&) { b.OnEvent(kKey, static_cast<const char*>(nullptr)); },
         {}},
        {"a literal to a number",
         Listen<&Receiver::OnInt, int>,
         [](Bus& b, auto&) { b.OnEvent(kKey, "1"); },
         {}},
        {"a number to text",
         Listen<&Receiver::OnText, std::string>,
         [](Bus& b, auto&) { b.OnEvent(kKey, 1); },
         {}},
        {"int to long: numbers are not widened",
         Listen<&Receiver::OnLong, long>,
         [](Bus& b, auto&) { b.OnEvent(kKey, 1); },
         {}},
        {"float to double: numbers are not widened",
         Listen<&Receiver::OnDouble, double>,
         [](Bus& b, auto&) { b.OnEvent(kKey, 1.5f); },
         {}},
        {"an enum to its underlying number",
         Listen<&Receiver::OnInt, int>,
         [](Bus& b, auto&) { b.OnEvent(kKey, Revive::eVideo); },
         {}},
        {"two arguments, each converted",
         Listen<&Receiver::OnPair, Monster*, std::string>,
         [](Bus& b, const Objects& o) { b.OnEvent(kKey, o.piece, "crit"); },
         {"pair piece crit"}},
        {"two arguments, one that does not convert",
         Listen<&Receiver::OnPair, Monster*, std::string>,
         [](Bus& b, const Objects& o) { b.OnEvent(kKey, o.stranger, "crit"); },
         {}},
        {"fewer arguments than parameters",
         Listen<&Receiver::OnPair, Monster*, std::string>,
         [](Bus& b, const Objects& o) { b.OnEvent(kKey, o.piece); },
         {}},
        {"arguments to a parameterless handler",
         Listen<&Receiver::OnNothing>,
         [](Bus& b, auto&) { b.OnEvent(kKey, 1L); },
         {}},
        {"no arguments to a parameterless handler",
         Listen<&Receiver::OnNothing>,
         [](Bus& b, auto&) { b.OnEvent(kKey); },
         {"nothing"}},
        {"no arguments to a one-parameter handler",
         Listen<&Receiver::OnMonster, Monster*>,
         [](Bus& b, auto&) { b.OnEvent(kKey); },
         {}},
    };
    return cases;
}

class EventConversionTest : public zumzum::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        // The values fill Objects in field order: piece, marked, stranger, ball. A reordering
        // there has to be followed here. The tags equal the object names, and they are what the
        // rows expect in the journal.
        objects = {GameObject::Create("piece")->AddComponent<ChessPiece>("piece"),
                   GameObject::Create("marked")->AddComponent<MarkedPiece>("marked"),
                   GameObject::Create("stranger")->AddComponent<Stranger>(), GameObject::Create("ball")};
        receiver = GameObject::Create("receiver")->AddComponent<Receiver>();
    }

    Bus bus;
    Objects objects{};
    Receiver* receiver = nullptr;
};

TEST_F(EventConversionTest, APostReachesTheHandlersItsArgumentsConvertTo) {
    for (const ConversionCase& c : Cases()) {
        // Adds the row's description to a failure message; without it, the checks below would not
        // tell which row failed.
        SCOPED_TRACE(c.what);
        // All rows use the same key, so the previous handler must go: left in place, the int
        // handler of the first row would keep out the Revive handler of the second.
        bus.Clear();
        journal.clear();
        c.listen(bus, receiver);
        // Starts after the handler has been added, so the check for no lines covers the post
        // alone.
        zumzum::test::LogCapture log;
        c.post(bus, objects);
        // Compares the whole journal, so a row with an empty list fails as soon as a handler is
        // called at all.
        EXPECT_EQ(journal, c.delivered);
        EXPECT_TRUE(log.lines.empty()) << "reaching no handler writes no line";
    }
}

}  // namespace
